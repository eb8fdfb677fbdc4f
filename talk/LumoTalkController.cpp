#include "LumoTalkController.h"

#include "TalkPlaceholders.h"

#include "AssetsPool.h"
#include "Chara.h"
#include "Clock.h"
#include "CorvelSoundEffectPlayer.h"
#include "CorvelVoicePlayer.h"
#include "DatabaseHelper.h"
#include "DateText.h"
#include "DebugLog.h"
#include "Engine.h"
#include "DataManager.h"
#include "ErrorPopUpManager.h"
#include "FrameLoop.h"
#include "JsonMapper.h"
#include "Preferences.h"
#include "PoolTalkPictures.h"
#include "RemotePictures.h"
#include "RequestHelper.h"
#include "Scenes.h"
#include "SocketIOManager.h"
#include "StoreTalkPlanner.h"
#include "TalkLink.h"
#include "TalkPictures.h"
#include "TalkPlaceholders.h"
#include "TalkPlanner.h"

#include <QQmlEngine>

namespace {
const QString kName = QStringLiteral("【名前】");
const QString kNameSan = QStringLiteral("【名前】さん");
const QString kSan = QStringLiteral("さん");

void effect(void (CorvelSoundEffectPlayer::*op)())
{
    CorvelSoundEffectPlayer::Play(op);
}

Preferences &prefs()
{
    return Engine::instance()->preferences();
}

// The character's lines for a schedule's seal.
QString scheduleString(const QString &seal)
{
    static const QHash<QString, QString> lines = {
        {QStringLiteral("drink"), QStringLiteral("きょうはパーティがあるのかな？,おしゃれして楽しんじゃおう♪")},
        {QStringLiteral("lesson"), QStringLiteral("きょうはお勉強の日かな？,ピルナもきょうはお手伝いがんばるよ～♪")},
        {QStringLiteral("hospital"), QStringLiteral("きょうはお医者さんに会いに行くの？,おだいじにね♪")},
        {QStringLiteral("work"), QStringLiteral("きょうもがんばろう♪,ピルナが応援してるよ♡")},
        {QStringLiteral("salon"), QStringLiteral("きょうは美容院の日かな？,たくさんかわいくしてもらおうね♪")},
        {QStringLiteral("shopping"), QStringLiteral("きょうはどこかにおでかけするのかな？,ピルナも一緒にいきたいな♪")},
        {QStringLiteral("date"), QStringLiteral("きょうはデート？かな,とびっきりのオシャレしなくちゃね♪")},
        {QStringLiteral("special"), QStringLiteral("きょう一日、あなたにとってハッピーな日になりますように♡")},
        {QStringLiteral("travel"), QStringLiteral("きょうは旅行の日なんだね♡,ピルナにも楽しかったおはなし聞かせてね♪")},
        {QStringLiteral("birthday"), QStringLiteral("今日はスペシャルな日なんだね♪,素敵な１日になりますように♡")},
    };
    return lines.value(seal);
}
} // namespace

LumoTalkController::LumoTalkController(QObject *parent)
    : QObject(parent),
      m_bubbles(new TalkBubbleModel(this)),
      m_stampFrame(new StampFrameController(this)),
      m_imageView(new ChatImageViewController(this)),
      m_oneButton(new ClosePopUpSetter(this)),
      m_closePopUp(new AnimationController(this)),
      m_sharePopup(new AnimationController(this))
{
    s_instance = this;
}

LumoTalkController::~LumoTalkController() = default;

LumoTalkController *LumoTalkController::Instance()
{
    return s_instance;
}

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
    if (!m_services.planner) {
        m_ownPlanner = std::make_unique<StoreTalkPlanner>(*m_services.log);
        m_services.planner = m_ownPlanner.get();
    }
    lstMyRemind.clear();
    lstMassageInput.clear();
    lstWeatherMassage.clear();
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ShowLoading();
    setChatBackground(prefs().getInt(QStringLiteral("background_id"), 0));

    FrameLoop &frames = Engine::instance()->frames();
    const QString firstTime = QStringLiteral("isFirstTime");
    if (!prefs().hasKey(firstTime)) {
        frames.start(greetFirstStart(), this);
    } else if (prefs().getInt(firstTime) == 2) {
        prefs().setInt(firstTime, 3);
        frames.start(greetWelcomeBack(), this);
    }
    emit noticeCountRequested();
}

const TDataClass &LumoTalkController::items() const
{
    if (m_services.items)
        return *m_services.items;
    if (const Chara *chara = Chara::Instance())
        return chara->Items;
    return m_noItems;
}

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

QUrl LumoTalkController::windowPicture(WindowPicture picture) const
{
    return media().WindowSprite.value(static_cast<int>(picture));
}

int LumoTalkController::addBubble(MassegeInput bubble)
{
    const int row = m_bubbles->append(bubble);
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
    if (line.clip)
        bubble.CallVoice = *line.clip;
    bubble.UpdateCallData();
    return bubble;
}

void LumoTalkController::MessageAdd(bool isMe, const QString &line, const QString &time, bool, int storedId)
{
    addLive(isMe, line, time, storedId);
}

LumoTalkController::Shown LumoTalkController::addLive(bool isMe, const QString &text, const QString &time, int storedId)
{
    Shown shown;
    shown.line = markup().read(text, TalkPath::Live);
    const TalkLine &line = shown.line;
    MassegeInput bubble;
    switch (line.token) {
    case TalkToken::Stamp:
    case TalkToken::Image:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = line.token == TalkToken::Image ? BubbleTemplate::LumoraImage
                      : isMe                         ? BubbleTemplate::MeStamp
                                                     : BubbleTemplate::LumoraStamp;
        bubble.InputSprite = poolPicture(line.picturePosition);
        bubble.idStamps = line.picturePosition;
        bubble.InputTime = time;
        bubble.UpdateStampData();
        shown.row = addBubble(bubble);
        lstMassageInput.append(shown.row);
        break;
    case TalkToken::Telephone:
    case TalkToken::MissCall: {
        // A line stored after it is shown gets the id that its insert will give it.
        const int id = storedId > 0 ? storedId : (m_services.log ? m_services.log->getLastMessageId().value_or(0) + 1 : 0);
        shown.row = addBubble(callBubble(line, time, id));
        if (line.token == TalkToken::Telephone) {
            m_recallMessage = shown.row;
            emit callStart(line.clip.value_or(SoundClip{}), id);
        }
        break;
    }
    case TalkToken::Window:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = BubbleTemplate::LumoraWindow;
        bubble.InputSprite = windowPicture(line.window);
        bubble.UpdateWindowData();
        shown.row = addBubble(bubble);
        break;
    case TalkToken::WeatherNow:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = BubbleTemplate::LumoraWeather;
        if (!line.weatherCode.isEmpty())
            bubble.InputSprite = weatherPicture(line.weatherCode);
        bubble.InputMessage = line.weatherText;
        bubble.UpdateWeatherData();
        shown.row = addBubble(bubble);
        break;
    case TalkToken::Remind:
        shown.row = MessageAddRemind(m_services.planner ? m_services.planner->getSchedule(line.tokenText) : TSchedule());
        break;
    case TalkToken::Voice:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        if (line.clip)
            Engine::instance()->frames().start(playVoiceLater(line.clip->source), this);
        else if (CorvelVoicePlayer::HasInstance())
            CorvelVoicePlayer::Instance()->LumoVoicePlay(0);
        shown.row = addBubble(textBubble(line.onUserSide(isMe), line.bubbleText(), time));
        break;
    default:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        shown.row = addBubble(textBubble(line.onUserSide(isMe), line.displayText, time));
        break;
    }
    m_bubbles->hideAllBut(kVisibleBubbles);
    return shown;
}

Routine LumoTalkController::playVoiceLater(QUrl clip)
{
    co_await wait(0.6);
    if (CorvelVoicePlayer::HasInstance())
        CorvelVoicePlayer::Instance()->PlayVoice(clip);
}

void LumoTalkController::MessageAddStart(bool isMe, const QString &text, const QString &time, bool, int id)
{
    addReplayed(isMe, text, time, id);
}

void LumoTalkController::addReplayed(bool isMe, const QString &text, const QString &time, int id)
{
    const TalkLine line = markup().read(text, TalkPath::Replay);
    MassegeInput bubble;
    switch (line.token) {
    case TalkToken::Stamp:
    case TalkToken::Image: {
        bubble.kind = line.token == TalkToken::Image ? BubbleTemplate::LumoraImage
                      : isMe                         ? BubbleTemplate::MeStamp
                                                     : BubbleTemplate::LumoraStamp;
        const int poolSize = m_services.pictures ? m_services.pictures->poolSize() : 0;
        if (line.picturePosition < poolSize)
            bubble.InputSprite = poolPicture(line.picturePosition);
        bubble.idStamps = line.picturePosition;
        bubble.InputTime = time;
        bubble.UpdateStampData();
        lstMassageInput.append(addBubble(bubble));
        break;
    }
    case TalkToken::Remote: {
        bubble.kind = BubbleTemplate::LumoraImage;
        bubble.InputTime = time;
        bubble.UpdateImageData();
        const int row = addBubble(bubble);
        Engine::instance()->frames().start(downloadRemotePicture(row, QUrl(line.address)), this);
        break;
    }
    case TalkToken::Telephone:
    case TalkToken::ReceivedCall:
        addBubble(callBubble(line, time, id));
        break;
    case TalkToken::Remind:
        MessageAddRemind(m_services.planner ? m_services.planner->getSchedule(line.tokenText) : TSchedule());
        break;
    case TalkToken::Window:
        bubble.kind = BubbleTemplate::LumoraWindow;
        bubble.InputSprite = windowPicture(line.window);
        bubble.UpdateWindowData();
        addBubble(bubble);
        break;
    case TalkToken::WeatherNow:
        bubble.kind = BubbleTemplate::LumoraWeather;
        bubble.weather = line.weatherCode;
        bubble.InputMessage = line.weatherText;
        bubble.UpdateWeatherData();
        lstWeatherMassage.append(addBubble(bubble));
        break;
    case TalkToken::Voice:
        addBubble(textBubble(line.onUserSide(isMe), line.bubbleText(), time));
        break;
    default:
        addBubble(textBubble(line.onUserSide(isMe), line.displayText, time));
        break;
    }
}

Routine LumoTalkController::downloadRemotePicture(int row, QUrl address)
{
    const bool covered = ErrorPopUpManager::HasInstance();
    if (covered)
        ErrorPopUpManager::Instance()->ShowLoading();
    Async<QImage> picture;
    // The address comes from a stored line that the operator's server wrote; only web
    // addresses are fetched, never a file of the device.
    const bool web = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    if (web && RequestHelper::HasInstance()) {
        RequestHelper::Instance()->CallRequestDownloadImageTexture(address.toString(), [picture](bool isDone, const QImage &texture) {
            picture.resolve(isDone ? texture : QImage());
        });
    } else {
        picture.resolve(QImage());
    }
    const QImage texture = co_await picture;
    if (texture.isNull()) {
        DebugLog::ShowError(QStringLiteral("remote picture not loaded: ") + address.toDisplayString());
    } else {
        // Drawn whole, placed by its centre.
        const QUrl source = RemotePictures::of(Engine::instance()->qml()).add(texture);
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.InputSprite = source;
            b.UpdateImageData();
        });
    }
    if (covered && ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->CloseLoading();
}

int LumoTalkController::MessageAddRemind(const TSchedule &schedule)
{
    const QString time = DateText::format(schedule.getNotifyTime(), DateText::kTalk);
    MessageAddStart(false, TalkPlaceholders::userName() + kSan + QStringLiteral("、イベントの時間だよ～♪"), time, false, 0);

    MassegeInput card;
    card.kind = BubbleTemplate::LumoraRemind;
    card.InputSchedule = schedule;
    card.UpdateRemindData(Engine::instance()->clock().localNow());
    const int row = addBubble(card);

    const QString seals = scheduleString(schedule.event_seal);
    if (!seals.isEmpty()) {
        for (const QString &seal : seals.split(QLatin1Char(',')))
            MessageAddStart(false, seal, time, false, 0);
    }
    return row;
}

void LumoTalkController::SendMultipleMessage(bool isMe, const QString &value, const QString &time, bool)
{
    QString lines = value;
    if (lines.contains(kName))
        lines.replace(kNameSan, TalkPlaceholders::userName() + kSan);
    for (const QString &piece : lines.split(QLatin1Char(','))) {
        MessageAdd(isMe, piece, time);
        QString stored = piece;
        stored.replace(QStringLiteral("[misscall:"), QStringLiteral("[telephone:"));
        storeLine(stored, time, isMe ? 1 : 0);
    }
}

void LumoTalkController::SendImageMessage(bool isMe, const QUrl &picture, const QString &time, bool)
{
    Q_UNUSED(isMe)
    MassegeInput bubble;
    bubble.kind = BubbleTemplate::LumoraImage;
    bubble.InputSprite = picture;
    bubble.InputTime = time;
    bubble.UpdateImageData();
    addBubble(bubble);
}

void LumoTalkController::receiveAlarm(const QString &message)
{
    DebugLog::Show(QStringLiteral("receive alram : ") + message);
    MessageAdd(false, message, nowText());
}

void LumoTalkController::InitSetNode()
{
    if (DatabaseHelper *log = m_services.log) {
        // The views take the whole replay in one insert.
        m_bubbles->holdInserts(true);
        DebugLog::ShowError(QStringLiteral("Delete old chat log ") + QString::number(log->removeOldData(1) ? 1 : 0));
        const ResultTable rows = log->findByCharaId(1).reversed();
        DebugLog::Show(QStringLiteral("DB get all ") + QString::number(rows.size()));
        for (const ResultRow &row : rows)
            MessageAddStart(row.integer("is_me") > 0, row.text("chat_log"), row.text("reply_time"), false,
                            row.integer("chat_log_id"));
        m_bubbles->holdInserts(false);
    }
    if (m_services.pictures && m_services.pictures->weatherIconsReady())
        UpdateWeatherMessageData();
    setFlag(m_eventManager, true);
}

void LumoTalkController::UpdateAllMessageData()
{
    for (int row : std::as_const(lstMassageInput)) {
        const QUrl picture = poolPicture(m_bubbles->at(row).idStamps);
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.InputSprite = picture;
            b.UpdateStampData();
        });
    }
}

void LumoTalkController::UpdateWeatherMessageData()
{
    for (int row : std::as_const(lstWeatherMassage)) {
        const QUrl picture = weatherPicture(m_bubbles->at(row).weather);
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.InputSprite = picture;
            b.UpdateWeatherData();
        });
    }
}

void LumoTalkController::setChatBackground(int id)
{
    const QUrl background = media().BackgroundSprite.value(id);
    if (background != m_background) {
        m_background = background;
        emit chatBackgroundChanged();
    }
}

void LumoTalkController::GetAllSchedule()
{
    if (!m_remindLoop.isRunning())
        m_remindLoop = Engine::instance()->frames().start(remindDelivery(), this);
}

void LumoTalkController::ClearSchedule()
{
    lstMyRemind.clear();
    m_remindLoop.stop();
}

Routine LumoTalkController::remindDelivery()
{
    while (true) {
        co_await wait(1.0);
        TalkPlanner *planner = m_services.planner;
        for (qsizetype i = 0; i < lstMyRemind.size(); ++i) {
            const TSchedule schedule = lstMyRemind.at(i);
            const QDateTime notify = schedule.getNotifyTime();
            // Reminder times are compared with Japan time, as the server keeps them.
            if (DataManager::GetDateTimeUTC().secsTo(notify) > 0)
                continue;
            MessageAddRemind(schedule);
            storeLine(QStringLiteral("[remind:") + QString::fromUtf8(JsonMapper::toJson(schedule)) + QStringLiteral("]"),
                      DateText::format(notify, DateText::kTalk), 0);
            if (planner)
                planner->updateRemind(schedule.event_id);
            lstMyRemind.removeAt(i);
            break;
        }
        if (lstMyRemind.isEmpty())
            break;
    }
}

bool LumoTalkController::isScene_CurrentlyLoaded(const QString &sceneName) const
{
    return Engine::instance()->scenes().isLoaded(sceneName);
}

void LumoTalkController::greet(const QString &line)
{
    const QString time = nowText();
    MessageAdd(false, line, time);
    storeLine(line, time, 0);
}

Routine LumoTalkController::greetFirstStart()
{
    setFlag(m_stopAction, true);
    setFlag(m_tutorial, false);
    co_await wait(1.5);
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ForceCloseLoading();
    greet(QStringLiteral("はじめまして♪ピルナだよ～"));
    co_await wait(1.5);
    greet(QStringLiteral("今日から毎日") + TalkPlaceholders::userName() + QStringLiteral("さんとおはなしできるなんて嬉しいな☆"));
    co_await wait(1.5);
    greet(QStringLiteral("これからた～くさんおはなししようね♡"));
    co_await wait(3.0);
    greet(QStringLiteral("[telephone:0]"));
    setFlag(m_stopAction, false);
    setFlag(m_tutorial, true);
}

Routine LumoTalkController::greetWelcomeBack()
{
    setFlag(m_stopAction, true);
    co_await wait(1.5);
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ForceCloseLoading();
    greet(QStringLiteral("おかえりなさい♪"));
    co_await wait(1.5);
    greet(TalkPlaceholders::userName() + QStringLiteral("さんはやくかえってこないかなって待ってたの♪"));
    setFlag(m_stopAction, false);
}

void LumoTalkController::setFlag(bool &flag, bool value)
{
    if (flag != value) {
        flag = value;
        emit stateChanged();
    }
}
