#pragma once

#include "platform/Routine.h"
#include "store/TMemo.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AnimationController;
class ClosePopUpSetter;
class DatabaseHelper;
class FriendshipPopupController;
class MemoBackgroundController;
class MemoHeaderArt;
class MemoListModel;
class PopupCreateController;
class SortPannelController;
struct TMemoBg;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("ui/ClosePopUpSetter.h")
Q_MOC_INCLUDE("screens/memo/FriendshipPopupController.h")
Q_MOC_INCLUDE("screens/memo/MemoBackgroundController.h")
Q_MOC_INCLUDE("screens/memo/MemoHeaderArt.h")
Q_MOC_INCLUDE("screens/memo/MemoListModel.h")
Q_MOC_INCLUDE("screens/memo/PopupCreateController.h")
Q_MOC_INCLUDE("screens/memo/SortPannelController.h")

// The memo screen over the talk: the list of memos, the editor, the four-digit code panel, the
// deletions, the friendship gauge and the background unlocks. Memos are stored when saved or
// deleted; their order when the screen closes.
class MemoController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // 0 shown, -1 closing (its animation ends in CloseAnimationEnded).
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(MemoListModel *model READ model CONSTANT)
    Q_PROPERTY(PopupCreateController *editor READ editor CONSTANT)
    Q_PROPERTY(FriendshipPopupController *gauge READ gauge CONSTANT)
    Q_PROPERTY(SortPannelController *sort READ sort CONSTANT)
    Q_PROPERTY(MemoHeaderArt *art READ art CONSTANT)
    Q_PROPERTY(MemoBackgroundController *picker READ picker CONSTANT)
    // The code panel; in set mode it takes a new code, else it opens the memo.
    Q_PROPERTY(AnimationController *passwordPanel READ passwordPanel CONSTANT)
    Q_PROPERTY(bool settingCode READ settingCode NOTIFY passwordChanged)
    // How many digits were typed: that many circles are lit.
    Q_PROPERTY(int typedDigits READ typedDigits NOTIFY passwordChanged)
    // The delete confirmations of a row and of the editor.
    Q_PROPERTY(AnimationController *listDeletePopup READ listDeletePopup CONSTANT)
    Q_PROPERTY(AnimationController *deletePopup READ deletePopup CONSTANT)
    // The editor was asked to save without a title.
    Q_PROPERTY(AnimationController *titlePopup READ titlePopup CONSTANT)
    // The editor was left with changes not saved.
    Q_PROPERTY(AnimationController *discardPopup READ discardPopup CONSTANT)
    Q_PROPERTY(AnimationController *tutorialPanel READ tutorialPanel CONSTANT)
    // New backgrounds were published; its text.
    Q_PROPERTY(ClosePopUpSetter *newBackgroundPopup READ newBackgroundPopup CONSTANT)
    // A background was unlocked: its thumbnail.
    Q_PROPERTY(AnimationController *unlockPopup READ unlockPopup CONSTANT)
    Q_PROPERTY(QUrl unlockedThumb READ unlockedThumb NOTIFY unlockChanged)
    // Every background is unlocked.
    Q_PROPERTY(AnimationController *allUnlockedPopup READ allUnlockedPopup CONSTANT)
    // A popup or panel over the list: rows take no swipe and no hold.
    Q_PROPERTY(bool listCovered READ listCovered NOTIFY coveredChanged)
public:
    static constexpr double kActionDelay = 0.25;
    static constexpr double kGaugeDelay = 0.75;

    explicit MemoController(QObject *parent = nullptr);
    ~MemoController() override;

    void classBegin() override {}
    void componentComplete() override;

    int state() const { return m_state; }
    MemoListModel *model() const { return m_model; }
    PopupCreateController *editor() const { return m_editor; }
    FriendshipPopupController *gauge() const { return m_gauge; }
    SortPannelController *sort() const { return m_sort; }
    MemoHeaderArt *art() const { return m_art; }
    MemoBackgroundController *picker() const { return m_picker; }
    AnimationController *passwordPanel() const { return m_passwordPanel; }
    bool settingCode() const { return m_settingCode; }
    int typedDigits() const { return int(m_digits.size()); }
    AnimationController *listDeletePopup() const { return m_listDeletePopup; }
    AnimationController *deletePopup() const { return m_deletePopup; }
    AnimationController *titlePopup() const { return m_titlePopup; }
    AnimationController *discardPopup() const { return m_discardPopup; }
    AnimationController *tutorialPanel() const { return m_tutorialPanel; }
    ClosePopUpSetter *newBackgroundPopup() const { return m_newBackgroundPopup; }
    AnimationController *unlockPopup() const { return m_unlockPopup; }
    QUrl unlockedThumb() const { return m_unlockedThumb; }
    AnimationController *allUnlockedPopup() const { return m_allUnlockedPopup; }
    bool listCovered() const;
    bool Clickable() const { return m_clickable; }

    // The store the memos are kept in; by default the chat link's.
    void setDatabase(DatabaseHelper *db) { m_db = db; }
    DatabaseHelper *database() const;
    // The shown list of the store and the looks of the backgrounds, as at the opening.
    void openScreen();

    Q_INVOKABLE void OnAddButtonClick();
    Q_INVOKABLE void OnCloseButtonClick();
    // Escape: what the close button of the panel on top does.
    Q_INVOKABLE void EscapePressed();
    Q_INVOKABLE void CloseAnimationEnded();

    // A row: opened, its delete button, its slide.
    Q_INVOKABLE void OnItemClick(int row);
    Q_INVOKABLE void onDeleteClick(int row);
    Q_INVOKABLE void OnChangeSlide(int row, bool open);
    Q_INVOKABLE void CloseAllSlides();

    Q_INVOKABLE void InpurtPassword(int digit);
    Q_INVOKABLE void InpurtPasswordDelete();
    Q_INVOKABLE void InpurtPasswordCancel();

    // The editor's buttons.
    Q_INVOKABLE void LogButton();
    Q_INVOKABLE void ExitCreatEdit();
    Q_INVOKABLE void DeleteFromEditor();
    Q_INVOKABLE void OpenPicker();
    Q_INVOKABLE void PressYesPopupDelete();
    Q_INVOKABLE void PressNoPopupDelete();
    Q_INVOKABLE void PressYesDiscard();
    Q_INVOKABLE void PressNoDiscard();
    Q_INVOKABLE void CloseTitlePopup();

    Q_INVOKABLE void TutorialDone();
    // The popups of the backgrounds.
    Q_INVOKABLE void CloseNewBackgroundPopup();
    Q_INVOKABLE void CheckUnlockBackGround();
    Q_INVOKABLE void CloseUnlockedAll();

    // Moves a row by keys or a screen reader's action: -1 up, +1 down.
    Q_INVOKABLE void MoveRow(int row, int by);

    // The editor's save, once its steps are done.
    void saveMemo(TMemo memo);
    // The store of the order shown (also when the screen goes without its animation).
    void saveOrder();
    // The list and the drag copy's look of a background id.
    struct Look
    {
        QUrl listImage;
        QUrl image;
        QColor color;
    };
    Look lookOf(int backgroundId) const;
    // The gauge rises a moment after a secret memo is saved.
    void raiseGaugeLater();
    // The unlock check after the gauge popup closed.
    void UnlockMemoBackground();

signals:
    void stateChanged();
    void passwordChanged();
    void unlockChanged();
    void coveredChanged();
    // A new memo was put at the top: the list scrolls there.
    void scrollToTop();

private:
    Routine later(std::function<void()> step, bool guarded);
    Routine unlockCheck();
    Routine unlockedAllLater();
    Routine tutorialGauge();
    void openPanel(AnimationController *panel);
    void closePanel(AnimationController *panel);
    void openPassword(bool setting);
    void clearDigits();
    bool closeSlides();
    void checkNewBackgrounds();
    QList<TMemo> storedMemos() const;

    DatabaseHelper *m_db = nullptr;
    int m_state = 0;
    bool m_clickable = true;
    bool m_settingCode = false;
    bool m_orderSaved = false;
    // Kept only while the panel is open, never logged.
    QString m_digits;
    // The memo a delete confirmation asks about.
    TMemo m_deleting;
    // The locked backgrounds the last unlock check found, in list order.
    QStringList m_unlockIds;
    QUrl m_unlockedThumb;

    MemoListModel *m_model;
    PopupCreateController *m_editor;
    FriendshipPopupController *m_gauge;
    SortPannelController *m_sort;
    MemoHeaderArt *m_art;
    MemoBackgroundController *m_picker;
    AnimationController *m_scene;
    AnimationController *m_passwordPanel;
    AnimationController *m_listDeletePopup;
    AnimationController *m_deletePopup;
    AnimationController *m_titlePopup;
    AnimationController *m_discardPopup;
    AnimationController *m_tutorialPanel;
    ClosePopUpSetter *m_newBackgroundPopup;
    AnimationController *m_unlockPopup;
    AnimationController *m_allUnlockedPopup;
    RoutineHandle m_gaugeRaise;
};
