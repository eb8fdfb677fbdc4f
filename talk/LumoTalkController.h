#pragma once

#include "assets/catalogue/TDataClass.h"
#include "net/chat/TalkLineSink.h"
#include "planner/greetings/GreetingsTalk.h"
#include "platform/config/AppConfig.h"
#include "platform/Routine.h"
#include "screens/notices/RemoteMessageTalk.h"
#include "sound/AppMedia.h"
#include "store/TSchedule.h"
#include "talk/CallPanelController.h"
#include "talk/ChatImageViewController.h"
#include "talk/markup/TalkMarkup.h"
#include "talk/MassegeInput.h"
#include "talk/StampFrameController.h"
#include "talk/TalkBubbleModel.h"
#include "ui/ClosePopUpSetter.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class AssetsPool;
class ChatLinkWatch;
class CorvelSoundEffectPlayer;
class DatabaseHelper;
class PoolTalkPictures;
class StoreTalkPlanner;
class TalkLink;
class TalkPictures;
class TalkPlanner;

Q_MOC_INCLUDE("assets/AssetsPool.h")

// The talk screen: the bubble list and everything that puts a line into it (the log replay,
// live lines, greetings, reminders, alarms), and the input bar, stamp picker, menu, navigation
// and picture viewer around it.
class LumoTalkController : public QObject,
                           public QQmlParserStatus,
                           public TalkLineSink,
                           public GreetingsTalk,
                           public RemoteMessageTalk
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus GreetingsTalk RemoteMessageTalk)
    Q_PROPERTY(TalkBubbleModel *bubbles READ bubbles CONSTANT)
    Q_PROPERTY(StampFrameController *stampFrame READ stampFrame CONSTANT)
    Q_PROPERTY(ChatImageViewController *imageView READ imageView CONSTANT)
    // The character's telephone call, drawn over the talk.
    Q_PROPERTY(CallPanelController *callPanel READ callPanel CONSTANT)
    // The one-button message popup.
    Q_PROPERTY(ClosePopUpSetter *OneButtonPopUp READ oneButtonPopUp CONSTANT)
    Q_PROPERTY(AnimationController *ClosePopUp READ closePopUp CONSTANT)
    Q_PROPERTY(AnimationController *ShareTwitterPopup READ sharePopup CONSTANT)
    // The talk background picture.
    Q_PROPERTY(QUrl ChatBackground READ chatBackground NOTIFY chatBackgroundChanged)
    // The window pictures: sunny, snowy, rainy, cloudy.
    Q_PROPERTY(QList<QUrl> windowPictures READ windowPictures CONSTANT)
    // A greeting plays: touches are swallowed.
    Q_PROPERTY(bool StopAction READ stopAction NOTIFY stateChanged)
    // The seasonal and random messages may run (after the replay).
    Q_PROPERTY(bool EventManager READ eventManager NOTIFY stateChanged)
    Q_PROPERTY(bool isStampOpen READ isStampOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isMenuOpen READ isMenuOpen NOTIFY stateChanged)
    // The menu panel exists on screen (it switches itself off when its closing animation ends).
    Q_PROPERTY(bool menuPanelActive READ menuPanelActive NOTIFY stateChanged)
    Q_PROPERTY(bool menuArrowOpen READ menuArrowOpen NOTIFY stateChanged)
    // The unread-notices badge is shown.
    Q_PROPERTY(bool newNotice READ newNotice NOTIFY stateChanged)
    // What a screen reader hears of the badge: how many notices are unread.
    Q_PROPERTY(QString noticeBadgeName READ noticeBadgeName NOTIFY stateChanged)
    Q_PROPERTY(bool shareNoticeShown READ shareNoticeShown NOTIFY stateChanged)
    // The input field's text.
    Q_PROPERTY(QString MessageInputText READ messageInputText WRITE setMessageInputText NOTIFY
                   messageInputTextChanged)
    // The field holds more than white space, so the send button takes it.
    Q_PROPERTY(bool canSend READ canSend NOTIFY messageInputTextChanged)
    Q_PROPERTY(bool Clickable READ clickable NOTIFY stateChanged)
    // The chat link has been down for more than a moment: lines sent now wait for it.
    Q_PROPERTY(bool chatLinkDown READ chatLinkDown NOTIFY chatLinkDownChanged)
    // The outside pages of the menu.
    Q_PROPERTY(QUrl comicAddress MEMBER comicAddress)
    Q_PROPERTY(QUrl radioAddress MEMBER radioAddress)
    Q_PROPERTY(QUrl homeAddress MEMBER homeAddress)
    // The scene's asset pool, where stamp and picture bubbles take their pictures.
    Q_PROPERTY(AssetsPool *pool READ pool WRITE setPool NOTIFY poolChanged)
public:
    static constexpr int kVisibleBubbles = 200;

    explicit LumoTalkController(QObject *parent = nullptr);
    ~LumoTalkController() override;

    // The controller of the open talk scene.
    static LumoTalkController *Instance();

    // Where the talk's lines, schedules, sends and pictures go and come from.
    struct Services
    {
        DatabaseHelper *log = nullptr;
        TalkPlanner *planner = nullptr;
        TalkLink *link = nullptr;
        TalkPictures *pictures = nullptr;
        const TDataClass *items = nullptr;
    };
    // Without them the screen keeps its own message log and schedules on the app's database.
    void setServices(const Services &services);
    void setMedia(const AppMedia &media) { m_media = media; }
    AssetsPool *pool() const;
    void setPool(AssetsPool *pool);
    // The message log and planner tables the talk works on.
    DatabaseHelper *store() const { return m_services.log; }

    // Lines into the talk.
    // storedId: the log row of a line stored before it is shown; 0 when it is stored after.
    Q_INVOKABLE void MessageAdd(bool isMe, const QString &line, const QString &time, bool isLog = false,
                                int storedId = 0) override;
    Q_INVOKABLE void MessageAddStart(bool isMe, const QString &line, const QString &time, bool isLog, int id);
    void MessageWaiting(const QString &line) override;
    void WaitingDelivered(const QString &time) override;
    // Draws the reminder greeting, card and seal lines; returns the card's row.
    int MessageAddRemind(const TSchedule &schedule);
    Q_INVOKABLE void SendMultipleMessage(bool isMe, const QString &value, const QString &time,
                                         bool isLog = false);
    // The greetings' view of the talk: they run once the replayed log is in (EventManager) and
    // post her lines as live ones.
    bool greetingsMayRun() const override { return m_eventManager; }
    QMetaObject::Connection whenGreetingsMayRunChanges(QObject *receiver,
                                                       std::function<void()> slot) override;
    void postGreeting(const QString &line, const QString &time) override
    {
        SendMultipleMessage(false, line, time);
    }
    // The remote messages' view: they come after the replayed log too.
    bool remoteMessagesMayPost() const override { return m_eventManager; }
    QMetaObject::Connection whenRemoteMessagesMayPostChanges(QObject *receiver,
                                                             std::function<void()> slot) override
    {
        return whenGreetingsMayRunChanges(receiver, std::move(slot));
    }
    void postRemoteLines(const QString &value, const QString &time) override
    {
        SendMultipleMessage(false, value, time);
    }
    bool postRemotePicture(const QUrl &address, const DownloadedPicture &picture,
                           const QString &time) override;
    void storeRemoteLine(const QString &line, const QString &time) override { storeLine(line, time, 0); }
    // A line of hers that the app composes: stored in the log, then shown.
    Q_INVOKABLE void PostLumoraLine(const QString &line);
    Q_INVOKABLE void SendImageMessage(bool isMe, const QUrl &picture, const QString &time,
                                      bool isLog = false);
    Q_INVOKABLE void receiveAlarm(const QString &message);
    Q_INVOKABLE void InitSetNode();
    Q_INVOKABLE void UpdateAllMessageData();
    Q_INVOKABLE void UpdateWeatherMessageData();
    Q_INVOKABLE void setChatBackground(int id);
    Q_INVOKABLE void GetAllSchedule();
    Q_INVOKABLE void ClearSchedule();
    Q_INVOKABLE bool isScene_CurrentlyLoaded(const QString &sceneName) const;
    // The stamp picker draws its buttons again from the catalogue and the pool.
    Q_INVOKABLE void RebuildStampFrame();
    // Reminders waiting to be posted into the talk; the reminder view fills it.
    QList<TSchedule> lstMyRemind;
    bool isRemindLoopRunning() const { return m_remindLoop.isRunning(); }

    // Bubble taps.
    Q_INVOKABLE void GoToDetails(int row);
    // Opens the entry on the schedule screen, or says that it has been deleted; whether it opened.
    bool OpenScheduleDetails(const TSchedule &schedule);
    Q_INVOKABLE void GoToImage(int row, double x, double y);
    Q_INVOKABLE void GoToWeather();
    Q_INVOKABLE void ReplayCall(int row);

    // Input, menu and navigation.
    Q_INVOKABLE void SendMessage();
    Q_INVOKABLE void StampButtonPush();
    Q_INVOKABLE void SendStamp(int stampId);
    Q_INVOKABLE void MenuButtonPush();
    Q_INVOKABLE void CloseMenu();
    Q_INVOKABLE void CloseStamp();
    // The input field took the focus: the menu and the stamp picker give way to the keyboard.
    Q_INVOKABLE void InputFieldFocused();
    Q_INVOKABLE void MenuPanelAnimeFunction();
    Q_INVOKABLE void PushSchedule();
    Q_INVOKABLE void PushAlarm();
    Q_INVOKABLE void PushMemo();
    Q_INVOKABLE void PushKisekase();
    Q_INVOKABLE void PushWeather();
    Q_INVOKABLE void PushSetting();
    Q_INVOKABLE void MoveToOsirase();
    Q_INVOKABLE void PushComic();
    Q_INVOKABLE void PushRadio();
    Q_INVOKABLE void PushHp();
    Q_INVOKABLE void PushScreenShot();
    Q_INVOKABLE void MoveToTitle();
    Q_INVOKABLE void ComingSoonPopUpOpen(const QString &title, const QString &text);
    Q_INVOKABLE void ClosePopUpOpen();
    Q_INVOKABLE void ClosePopupClose();
    Q_INVOKABLE void ShowShareNotice(bool show);
    Q_INVOKABLE void ShareTweeter();
    Q_INVOKABLE void ViewImage(const QUrl &picture, double x, double y, const QString &title = {});
    Q_INVOKABLE void UpdateNumNewNotice(int num, int max);

    TalkBubbleModel *bubbles() const { return m_bubbles; }
    StampFrameController *stampFrame() const { return m_stampFrame; }
    ChatImageViewController *imageView() const { return m_imageView; }
    CallPanelController *callPanel() const { return m_callPanel; }
    ClosePopUpSetter *oneButtonPopUp() const { return m_oneButton; }
    AnimationController *closePopUp() const { return m_closePopUp; }
    AnimationController *sharePopup() const { return m_sharePopup; }
    QUrl chatBackground() const { return m_background; }
    QList<QUrl> windowPictures() const { return media().WindowSprite; }
    bool stopAction() const { return m_stopAction; }
    bool eventManager() const { return m_eventManager; }
    bool isStampOpen() const { return m_stampOpen; }
    bool isMenuOpen() const { return m_menuOpen; }
    bool menuPanelActive() const { return m_menuPanel; }
    bool menuArrowOpen() const { return m_menuArrow; }
    bool newNotice() const { return m_newNotice; }
    QString noticeBadgeName() const;
    bool shareNoticeShown() const { return m_shareNotice; }
    bool clickable() const { return m_clickable; }
    int numNoticeMax() const { return m_numNoticeMax; }
    QString messageInputText() const { return m_inputText; }
    void setMessageInputText(const QString &text);
    bool canSend() const;
    bool chatLinkDown() const;
    // The missed-call bubble that a returned call refers to; -1 for none.
    int recallMessage() const { return m_recallMessage; }
    // While held (another overlay covers the talk), a call that would ring waits and rings when
    // released.
    void holdCalls(bool hold);
    // The call of the missed-call bubble rings, plays or is over: its bubble says so.
    void followRecall(CallPhase phase);
    // The returned call was taken: its log row becomes an answered call.
    void answerRecall(int messageId);
    // The returned call has ended: its bubble shows how long it lasted and no call refers to it.
    void endRecall(const QString &length);
    // The clips and pictures of the scene's pool, else those that ship with the app.
    const AppMedia &media() const;

    void classBegin() override {}
    void componentComplete() override;

    QUrl comicAddress{AppConfig::servers().URL_COMIC};
    QUrl radioAddress{AppConfig::servers().URL_RADIO};
    QUrl homeAddress{AppConfig::servers().URL_HP};

signals:
    void chatBackgroundChanged();
    void poolChanged();
    void stateChanged();
    void messageInputTextChanged();
    void chatLinkDownChanged();
    // The call panel rings with the clip; taking the call rewrites the log row messageId (0: none).
    void callStart(const SoundClip &clip, int messageId);
    // The notice client is asked for the unread count.
    void noticeCountRequested();
    // A new bubble was added at the end.
    void bubbleAdded(int row);

private:
    struct Shown
    {
        int row = -1;
        TalkLine line;
    };
    // A call that waits for the talk to be free: its bubble, clip and log row.
    struct HeldCall
    {
        int row = -1;
        SoundClip clip;
        int messageId = 0;
    };
    Shown addLive(bool isMe, const QString &text, const QString &time, int storedId);
    void addReplayed(bool isMe, const QString &text, const QString &time, int id);
    int addBubble(MassegeInput bubble);
    MassegeInput textBubble(bool mine, const QString &text, const QString &time) const;
    MassegeInput callBubble(const TalkLine &line, const QString &time, int missCallId) const;
    QUrl poolPicture(int position) const;
    QUrl weatherPicture(const QString &code) const;
    QUrl windowPicture(WindowPicture picture) const;
    TalkMarkup markup() const;
    const TDataClass &items() const;
    QString nowText() const;
    void storeLine(const QString &line, const QString &time, int isMe);

    // A greeting line: shown now and stored.
    void greet(const QString &line);
    Routine greetFirstStart();
    Routine greetWelcomeBack();
    Routine remindDelivery();
    // Posts the card, stores its line and marks the reminder delivered.
    void deliverRemind(const TSchedule &schedule);
    // Rings the call now, or keeps it until the talk is free.
    void ring(const HeldCall &call);
    Routine playVoiceLater(QUrl clip);
    Routine downloadRemotePicture(int row, QUrl address);
    Routine trimOldLines();
    // False while a navigation is under way; otherwise starts one.
    bool beginNavigation();
    Routine openSceneLater();
    Routine openUrlLater();
    // Through the services' link, else the chat session; false when the line was refused.
    bool send(const QString &text, int itemId);
    // The chat session's waiting lines after the replayed log, with their mark.
    void replayWaiting();
    // The bubble added since `before` waits for the link.
    void markWaiting(int before);
    // Follows the chat session's link state, once the scene that may bring the session is made.
    void followChatLink();
    void OpenScene(const QString &sceneName);
    // An outside page, under the menu entry's name where the app shows it itself.
    void OpenURL(const QUrl &address, const QString &title);
    // Opens a screen on top of the talk.
    void openOnTop(const QString &name);
    void closeMenuPanel();
    void setFlag(bool &flag, bool value);
    static void effect(void (CorvelSoundEffectPlayer::*op)());

    TalkBubbleModel *m_bubbles;
    StampFrameController *m_stampFrame;
    ChatImageViewController *m_imageView;
    CallPanelController *m_callPanel;
    ClosePopUpSetter *m_oneButton;
    AnimationController *m_closePopUp;
    AnimationController *m_sharePopup;
    Services m_services;
    std::unique_ptr<DatabaseHelper> m_ownStore;
    std::unique_ptr<StoreTalkPlanner> m_ownPlanner;
    std::unique_ptr<PoolTalkPictures> m_poolPictures;
    QPointer<AssetsPool> m_pool;
    QPointer<ChatLinkWatch> m_chatLink;
    // The app's clips and pictures when the scene has no asset pool.
    mutable std::optional<AppMedia> m_media;
    TDataClass m_noItems;

    QList<int> lstMassageInput;
    QList<int> lstWeatherMassage;
    // The bubbles of the lines waiting for the link, oldest first.
    QList<int> m_waitingRows;
    RoutineHandle m_remindLoop;
    int m_recallMessage = -1;
    bool m_callsHeld = false;
    std::optional<HeldCall> m_heldCall;

    QUrl m_background;
    bool m_stopAction = false;
    bool m_eventManager = false;
    bool m_stampOpen = false;
    bool m_menuOpen = false;
    bool m_menuPanel = false;
    bool m_menuArrow = false;
    bool m_newNotice = false;
    bool m_shareNotice = false;
    bool m_clickable = true;
    int m_numNoticeMax = 0;
    int m_numNewNotice = 0;
    QString m_inputText;
    QString SceneName;
    QUrl SceneURL;
    QString SceneURLTitle;

    static inline QPointer<LumoTalkController> s_instance;
};
