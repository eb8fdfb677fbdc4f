#pragma once

#include "ui/AnimationController.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// A general message popup with a title, a text and one close button: for features that are
// announced but not here yet, and for pages that could not open.
class ClosePopUpSetter : public AnimationController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString comment READ comment NOTIFY textsChanged)
public:
    using AnimationController::AnimationController;

    // The texts of a screen that is not in this build yet.
    static inline const QString kComingSoonTitle = QStringLiteral("準備中");
    static inline const QString kComingSoonText =
        QStringLiteral("この機能はもうすぐ使えるようになるよ♪\n楽しみにしていてね！");
    // The texts of a page that neither the app nor a browser could open.
    static inline const QString kNoPageTitle = QStringLiteral("ページをひらけません");
    static inline const QString kNoPageText =
        QStringLiteral("このページをひらけるアプリが見つからなかったよ。\nブラウザが使えるか確かめてね。");

    QString title() const { return m_title; }
    QString comment() const { return m_comment; }

    // Sets the two texts and shows the popup.
    Q_INVOKABLE void PopUpOpen(const QString &title, const QString &comment);
    Q_INVOKABLE void PushCloseButton();

signals:
    void textsChanged();

private:
    QString m_title;
    QString m_comment;
};
