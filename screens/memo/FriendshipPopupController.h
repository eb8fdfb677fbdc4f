#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AnimationController;

Q_MOC_INCLUDE("ui/AnimationController.h")

// The memo friendship gauge ("Heart", 0 to 100): its hearts and number as drawn in the screen's
// header and in its popup, the raise after a secret memo is saved, and the popup's texts.
class FriendshipPopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    // The value shown.
    Q_PROPERTY(int percent READ percent NOTIFY shownChanged)
    // The heart picture 0 to 9 (10 % to 100 %), -1 when no heart shows.
    Q_PROPERTY(int heartIndex READ heartIndex NOTIFY shownChanged)
    // The number picture 0 to 20 (0 % to 100 % in steps of 5).
    Q_PROPERTY(int numberIndex READ numberIndex NOTIFY shownChanged)
    // The popup and its texts.
    Q_PROPERTY(AnimationController *popup READ popup CONSTANT)
    Q_PROPERTY(QString amount READ amount NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString line READ line NOTIFY textsChanged)
    // The plus sign and the heart play their pop (1) while the popup shows.
    Q_PROPERTY(int animationState READ animationState NOTIFY textsChanged)
public:
    static constexpr int kFull = 100;
    static constexpr int kStep = 5;

    explicit FriendshipPopupController(QObject *parent = nullptr);

    int percent() const { return m_percent; }
    int heartIndex() const { return m_heartIndex; }
    int numberIndex() const { return m_numberIndex; }
    AnimationController *popup() const { return m_popup; }
    QString amount() const { return m_amount; }
    QString title() const { return m_title; }
    QString line() const { return m_line; }
    int animationState() const { return m_animationState; }

    static int storedHeart();
    static void storeHeart(int percent);

    // Shows the value in the hearts and the number.
    Q_INVOKABLE void SetFriendShip(int percent);
    // A secret memo was saved: below full, the popup shows and the gauge gains a step.
    Q_INVOKABLE void ShowFriendship();
    // The first raise of the tutorial's end: the gauge to half, with its popup.
    void showFirst();
    // The popup's close button.
    Q_INVOKABLE void ClosePopup();

signals:
    void shownChanged();
    void textsChanged();
    // The popup was closed by its button: the background unlock check runs.
    void popupClosed();

private:
    void openPopup();

    int m_percent = 0;
    int m_heartIndex = -1;
    int m_numberIndex = 0;
    AnimationController *m_popup;
    QString m_amount;
    QString m_title;
    QString m_line;
    int m_animationState = 0;
};
