// The talk screen's start-up, its services and the bubbles that every path makes.
#include "talk/LumoTalkController.h"

#include "assets/AssetsPool.h"
#include "assets/catalogue/Chara.h"
#include "net/chat/ChatLinkWatch.h"
#include "net/chat/SocketIOManager.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/notices/NoticeAPI.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "talk/PoolTalkPictures.h"
#include "talk/StoreTalkPlanner.h"
#include "talk/TalkPictures.h"
#include "ui/ErrorPopUpManager.h"

namespace {
Preferences &prefs()
{
    return Engine::instance()->preferences();
}
} // namespace

LumoTalkController::LumoTalkController(QObject *parent)
    : QObject(parent), m_bubbles(new TalkBubbleModel(this)), m_stampFrame(new StampFrameController(this)),
      m_imageView(new ChatImageViewController(this)), m_callPanel(new CallPanelController(*this)),
      m_oneButton(new ClosePopUpSetter(this)), m_closePopUp(new AnimationController(this)),
      m_sharePopup(new AnimationController(this))
{
    // Set here so that Instance() already works while the scene is being built; componentComplete
    // sets it again, so the talk completed last is the one found.
    s_instance = this;
    connect(this, &LumoTalkController::callStart, m_callPanel, [this](const SoundClip &clip, int messageId) {
        // The id goes in before the call starts, so the panel never rings with the row of an
        // earlier call.
        m_callPanel->message_id = messageId;
        m_callPanel->CallStart(clip);
    });
    // The model gets a function, not a catalogue, so it follows items() when the services or the
    // character change later.
    m_bubbles->setCatalogue([this]() -> const TDataClass & { return items(); });
    connect(this, &LumoTalkController::noticeCountRequested, this, [this] {
        // The reply may outlive the talk, so it goes through a QPointer and is dropped when the
        // talk is gone.
        NoticeAPI::GetAllNotice([talk = QPointer(this)](int num, int total) {
            if (talk)
                talk->UpdateNumNewNotice(num, total);
        });
    });
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
// Members die in reverse order, so m_ownPlanner goes before the m_ownStore it works on; keep their
// declarations in that order.
LumoTalkController::~LumoTalkController() = default;

// Null before the first talk and after the current one is destroyed, since s_instance is a
// QPointer; callers have to check.
LumoTalkController *LumoTalkController::Instance()
{
    return s_instance;
}

// stateChanged is shared by many flags, such as the menu and the stamp picker, so the slot also
// runs when nothing changed for greetings and must ask greetingsMayRun() itself.
QMetaObject::Connection LumoTalkController::whenGreetingsMayRunChanges(QObject *receiver,
                                                                       std::function<void()> slot)
{
    return connect(this, &LumoTalkController::stateChanged, receiver, std::move(slot));
}

// Replaces the whole set, including the pictures that setPool put in. Call it before setPool and
// componentComplete, which fill in what is left null.
void LumoTalkController::setServices(const Services &services)
{
    m_services = services;
}

void LumoTalkController::componentComplete()
{
    s_instance = this;
    TalkLineSink::open(this);
    // The store is the chat session's; a talk opened without one keeps its own on the same file.
    if (!m_services.log && SocketIOManager::HasInstance() && SocketIOManager::Instance()->DatabaseHelper)
        m_services.log = SocketIOManager::Instance()->DatabaseHelper.get();
    if (!m_services.log) {
        m_ownStore = std::make_unique<DatabaseHelper>();
        m_ownStore->CreateSchedulesTable();
        m_services.log = m_ownStore.get();
    }
    // Comes after the log is settled, because the planner keeps working on the store it is given
    // here.
    if (!m_services.planner) {
        m_ownPlanner = std::make_unique<StoreTalkPlanner>(*m_services.log);
        m_services.planner = m_ownPlanner.get();
    }
    lstMyRemind.clear();
    lstMassageInput.clear();
    lstWeatherMassage.clear();
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ShowLoading();
    setChatBackground(prefs().getInt(PrefKeys::BackgroundId, 0));
    // The background chooser stores its choice; the talk shows it at once.
    connect(&prefs(), &Preferences::changed, this, [this](const QString &key) {
        if (key == PrefKeys::BackgroundId)
            setChatBackground(prefs().getInt(PrefKeys::BackgroundId, 0));
    });

    FrameLoop &frames = Engine::instance()->frames();
    // No key means a first start. A stored 2 is raised to 3 before the greeting starts, so the
    // welcome back plays once; other values start neither.
    if (!prefs().hasKey(PrefKeys::IsFirstTime)) {
        frames.start(greetFirstStart(), this);
    } else if (prefs().getInt(PrefKeys::IsFirstTime) == 2) {
        prefs().setInt(PrefKeys::IsFirstTime, 3);
        frames.start(greetWelcomeBack(), this);
    }
    emit noticeCountRequested();
    // The scene's own chat session, when it brings one, is complete only after this controller.
    QMetaObject::invokeMethod(this, &LumoTalkController::followChatLink, Qt::QueuedConnection);
}

void LumoTalkController::followChatLink()
{
    // An existing watch ends the call early, so a second call cannot connect the signal twice.
    if (m_chatLink || !SocketIOManager::HasInstance() || !SocketIOManager::Instance()->linkWatch)
        return;
    m_chatLink = SocketIOManager::Instance()->linkWatch;
    connect(m_chatLink, &ChatLinkWatch::downChanged, this, &LumoTalkController::chatLinkDownChanged);
    // downChanged tells only of later changes, so a link that is already down has to be announced
    // here.
    if (m_chatLink->down())
        emit chatLinkDownChanged();
}

// Without a watch the link counts as up.
bool LumoTalkController::chatLinkDown() const
{
    return m_chatLink && m_chatLink->down();
}

// Services come first, then the character's catalogue, then an empty one, so callers always get a
// valid reference and need no null check.
const TDataClass &LumoTalkController::items() const
{
    if (m_services.items)
        return *m_services.items;
    if (const Chara *chara = Chara::Instance())
        return chara->Items;
    return m_noItems;
}

// A pool wins even over media given by setMedia. Without one, the app's own files are loaded on
// the first call and kept, which is why m_media is mutable.
const AppMedia &LumoTalkController::media() const
{
    if (m_pool)
        return m_pool->media;
    if (!m_media)
        m_media = AppMedia::load(AppMedia::defaultFolder());
    return *m_media;
}

TalkMarkup LumoTalkController::markup() const
{
    return TalkMarkup(items(), media());
}

AssetsPool *LumoTalkController::pool() const
{
    return m_pool;
}

void LumoTalkController::setPool(AssetsPool *pool)
{
    if (pool == m_pool)
        return;
    m_pool = pool;
    // The assignment destroys the previous pictures object, so m_services.pictures must be pointed
    // at the new one right away.
    m_poolPictures = std::make_unique<PoolTalkPictures>(pool);
    m_services.pictures = m_poolPictures.get();
    emit poolChanged();
}

void LumoTalkController::RebuildStampFrame()
{
    m_stampFrame->initView(items(), m_services.pictures);
}

QString LumoTalkController::nowText() const
{
    return DateText::format(Engine::instance()->clock().localNow(), DateText::kTalk);
}

// Without a log the line is dropped silently. isMe is 0 for her lines.
void LumoTalkController::storeLine(const QString &line, const QString &time, int isMe)
{
    if (m_services.log)
        m_services.log->InsertDB(1, line, time, isMe);
}

QUrl LumoTalkController::poolPicture(int position) const
{
    return m_services.pictures ? m_services.pictures->stampSource(position) : QUrl();
}

QUrl LumoTalkController::weatherPicture(const QString &code) const
{
    return m_services.pictures ? m_services.pictures->weatherSprite(code) : QUrl();
}

// An index outside the list gives an empty address, as QList::value returns a default then.
QUrl LumoTalkController::windowPicture(WindowPicture picture) const
{
    return media().WindowSprite.value(static_cast<int>(picture));
}

int LumoTalkController::addBubble(MassegeInput bubble)
{
    const int row = m_bubbles->append(bubble);
    // Sent after the append, so the row already exists for whoever reacts to it.
    emit bubbleAdded(row);
    return row;
}

MassegeInput LumoTalkController::textBubble(bool mine, const QString &text, const QString &time) const
{
    MassegeInput bubble;
    bubble.kind = mine ? BubbleTemplate::MeTalk : BubbleTemplate::LumoraTalk;
    bubble.InputMessage = text;
    bubble.InputTime = time;
    bubble.UpdataMessageData();
    return bubble;
}

MassegeInput LumoTalkController::callBubble(const TalkLine &line, const QString &time, int missCallId) const
{
    MassegeInput bubble;
    bubble.kind = BubbleTemplate::LumoraCall;
    bubble.InputMessage = line.bubbleText();
    bubble.InputTime = time;
    bubble.idMissCall = missCallId;
    // A line without a clip still gets its bubble; CallVoice then keeps its default.
    if (line.clip)
        bubble.CallVoice = *line.clip;
    bubble.UpdateCallData();
    return bubble;
}

void LumoTalkController::setChatBackground(int id)
{
    // An id out of the list (a damaged or foreign preference) shows the first background.
    const QList<QUrl> &pictures = media().BackgroundSprite;
    // With three pictures, id 7 or -1 gives picture 0; with an empty list the inner value() gives
    // an empty address.
    const QUrl background = pictures.value(id, pictures.value(0));
    if (background != m_background) {
        m_background = background;
        emit chatBackgroundChanged();
    }
}

bool LumoTalkController::isScene_CurrentlyLoaded(const QString &sceneName) const
{
    return Engine::instance()->scenes().isLoaded(sceneName);
}

// Takes the member by reference so that each flag shares one signal. The value is written before
// the signal, so listeners read the new state, and an unchanged value stays silent.
void LumoTalkController::setFlag(bool &flag, bool value)
{
    if (flag != value) {
        flag = value;
        emit stateChanged();
    }
}

void LumoTalkController::effect(void (CorvelSoundEffectPlayer::*op)())
{
    CorvelSoundEffectPlayer::Play(op);
}
