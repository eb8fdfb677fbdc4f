/*
 * Fetches scheduled messages and posts each into the talk when it is due. AddRemoteMessages drops
 * ids already posted or pending, puts due messages into m_queue and starts a timed wait for each
 * of the others. Both ways end in post, which records the id in the preferences and then lets show
 * load the picture and write to the talk. The stored ids prevent repeats across runs, m_pending
 * within one, and m_generation tells answers requested before a stop from current ones.
 */
#include "screens/notices/RemoteMessageAPI.h"

#include "assets/PictureStore.h"
#include "net/http/RequestHelper.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/notices/RemoteMessageTalk.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"

#include <QUrl>

namespace {

Preferences &prefs()
{
    return Engine::instance()->preferences();
}

QDateTime wholeSecondsNow()
{
    const QDateTime now = Engine::instance()->clock().localNow();
    // secsTo drops fractions. At 11:59:59.500 a message due at 12:00:00 would count as 0 seconds
    // away and go out early; with the milliseconds removed it is 1 second away.
    return now.addMSecs(-now.time().msec());
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

RemoteMessageAPI::RemoteMessageAPI(QObject *parent) : QObject(parent) {}

RemoteMessageAPI::~RemoteMessageAPI() = default;

std::optional<QList<TRemoteMessage>> RemoteMessageAPI::messagesOf(bool isDone, const QString &body)
{
    if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
        return std::nullopt;
    return RemoteMessageList::parse(body.toUtf8());
}

QDateTime RemoteMessageAPI::deliveryOf(const TRemoteMessage &message, int group)
{
    // Group 0 gets the message at its send time. For group 2 the delay is 2 * 45 * 60 = 5400
    // seconds, so 12:00 becomes 13:30.
    return DateText::parse(message.send_time).toLocalTime().addSecs(qint64(group) * kGroupDelayMinutes * 60);
}

QSet<QString> RemoteMessageAPI::postedIds(const QString &stored)
{
    // markPosted puts a comma before each id, so a stored value looks like ",17,18"; the empty
    // piece before the first comma is skipped.
    const QStringList ids = stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSet<QString>(ids.begin(), ids.end());
}

void RemoteMessageAPI::GetAllRemoteMessage()
{
    if (!RequestHelper::HasInstance() || !Me::HasInstance())
        return;
    const QString now = DateText::format(wholeSecondsNow(), DateText::kMoment);
    // It goes into the address as it is, so only the fixed form is sent.
    QString start = prefs().getString(PrefKeys::StartDate);
    const QDateTime started = DateText::parse(start, DateText::kMoment);
    // Parsing alone could accept a variant spelling, so the time must also format back to the very
    // same text.
    if (!started.isValid() || DateText::format(started, DateText::kMoment) != start) {
        if (prefs().hasKey(PrefKeys::StartDate))
            qCWarning(lumoraLog,
                      "remote messages: the first request's time is unreadable; counting from now");
        // The start is written only when it is missing or unreadable. Later requests keep asking
        // from the same moment, which is how messages not yet posted come back.
        start = now;
        prefs().setString(PrefKeys::StartDate, start);
    }
    prefs().setString(PrefKeys::RemoteGet, now);
    prefs().save();

    const QString url = AppConfig::url(AppConfig::API_REMOTE_MESSAGE) + QStringLiteral("?uuid=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(Me::Instance()->getUuId())) +
                        QStringLiteral("&send_time=") + start;
    RequestHelper *requests = RequestHelper::Instance();
    // The answer may arrive after this object is gone or after stop has raised the generation; in
    // both cases it is ignored.
    requests->GET_Request(url, [self = QPointer(this), requests, generation = m_generation](bool isDone) {
        if (!self || generation != self->m_generation)
            return;
        if (const std::optional<QList<TRemoteMessage>> messages = messagesOf(isDone, requests->text))
            self->AddRemoteMessages(*messages);
    });
}

void RemoteMessageAPI::AddRemoteMessages(const QList<TRemoteMessage> &messages)
{
    const QSet<QString> posted = postedIds(prefs().getString(PrefKeys::RemoteSent));
    const int group = Me::HasInstance() ? Me::Instance()->getGroup() : 0;
    const QDateTime now = wholeSecondsNow();
    FrameLoop &frames = Engine::instance()->frames();
    // Finished waits stay in the list until the next answer; they are dropped here so that it does
    // not grow.
    m_waits.removeIf([](const RoutineHandle &wait) { return !wait.isRunning(); });
    int taken = 0;
    for (const TRemoteMessage &message : messages) {
        const QString &id = message.remote_messages_id;
        if (posted.contains(id) || m_pending.contains(id))
            continue;
        // Only new messages count. The 31st finds taken at 30 and ends the loop before it is
        // marked pending, so a later answer can still bring it.
        if (taken++ == kMaxTaken) {
            qCWarning(lumoraLog, "remote messages: more than %d new ones; the rest come with a later request",
                      kMaxTaken);
            break;
        }
        // Marking the id at once also catches a second copy of it within the same answer.
        m_pending.insert(id);
        const QDateTime delivery = deliveryOf(message, group);
        const qint64 remaining = now.secsTo(delivery);
        if (remaining <= 0)
            m_queue.push_back({message, delivery});
        else
            m_waits.append(frames.start(postLater({message, delivery}, remaining), this));
    }
    // A queue already running needs no restart: its loop checks for more after each post and finds
    // what was added here.
    if (!m_queue.empty() && !m_queueRun.isRunning())
        m_queueRun = frames.start(postQueue(), this);
}

Routine RemoteMessageAPI::postQueue()
{
    while (!m_queue.empty()) {
        Queued next = m_queue.front();
        // The entry leaves the queue before the await, since the queue can grow or be cleared
        // while the post is under way.
        m_queue.pop_front();
        co_await post(std::move(next));
    }
}

Routine RemoteMessageAPI::postLater(Queued queued, qint64 seconds)
{
    co_await wait(double(seconds));
    co_await post(std::move(queued));
}

Routine RemoteMessageAPI::post(Queued queued)
{
    // Nothing is awaited between dropping the pending mark and writing the stored one, so another
    // answer cannot slip in and take the same id.
    m_pending.remove(queued.message.remote_messages_id);
    if (!markPosted(queued.message.remote_messages_id))
        co_return;
    // Once marked it is shown, even when the waits are stopped while its picture loads.
    Async<bool> shown;
    // show runs as a routine of its own, outside m_queueRun and m_waits, so stop does not reach
    // it. Awaiting shown keeps the queue in order: the next message starts only when this one's
    // picture and texts are done.
    Engine::instance()->frames().start(show(std::move(queued), shown), this);
    co_await shown;
}

Routine RemoteMessageAPI::show(Queued queued, Async<bool> shown)
{
    const TRemoteMessage &message = queued.message;
    DownloadedPicture picture;
    if (!message.image.isEmpty() && !RemoteMessageList::isFetchable(message.image)) {
        qCWarning(lumoraLog, "remote message %s: only a picture over https is fetched; posted without it",
                  qPrintable(message.remote_messages_id));
    } else if (!message.image.isEmpty() && RequestHelper::HasInstance()) {
        Async<DownloadedPicture> arrived;
        RequestHelper::Instance()->CallRequestDownloadPicture(
            message.image, PictureStore::kBox, [arrived](bool isDone, const DownloadedPicture &downloaded) {
                // A failed download resolves too, with an empty picture; otherwise the await below
                // would never end and the queue behind it would stand still.
                arrived.resolve(isDone ? downloaded : DownloadedPicture{});
            });
        picture = co_await arrived;
        if (picture.image.isNull())
            qCWarning(lumoraLog, "remote message %s: its picture did not load; posted without it",
                      qPrintable(message.remote_messages_id));
    }
    // The talk gets the planned delivery time, not the present one, even if the message was
    // fetched late or its picture was slow.
    AddToChat(message, picture, DateText::format(queued.delivery, DateText::kTalk));
    shown.resolve(true);
}

void RemoteMessageAPI::AddToChat(const TRemoteMessage &msg, const DownloadedPicture &picture,
                                 const QString &sendTime)
{
    RemoteMessageTalk *chat = talk();
    if (!chat) {
        qCWarning(lumoraLog, "remote message %s: no talk to post it into",
                  qPrintable(msg.remote_messages_id));
        return;
    }
    // Top text, picture and bottom text go in reading order, and a blank text adds no line.
    if (!isBlank(msg.top_message))
        chat->postRemoteLines(msg.top_message, sendTime);
    if (!picture.image.isNull()) {
        // The line naming the picture is stored only when the talk has accepted the picture.
        if (chat->postRemotePicture(QUrl(msg.image), picture, sendTime))
            chat->storeRemoteLine(QStringLiteral("[remote:") + msg.image + QStringLiteral("]"), sendTime);
        else
            qCWarning(lumoraLog, "remote message %s: its picture is too large to keep; posted without it",
                      qPrintable(msg.remote_messages_id));
    }
    if (!isBlank(msg.bottom_message))
        chat->postRemoteLines(msg.bottom_message, sendTime);
}

void RemoteMessageAPI::stop()
{
    // Raising the generation makes the callback of a request still under way return early; a
    // request started afterwards carries the new number.
    ++m_generation;
    m_queueRun.stop();
    m_queue.clear();
    for (RoutineHandle &wait : m_waits)
        wait.stop();
    m_waits.clear();
    // Forgetting the pending ids lets the next answer bring back the messages whose waits were
    // just ended.
    m_pending.clear();
}

int RemoteMessageAPI::waiting() const
{
    // The list may still hold finished waits, so its size alone would be too high.
    return int(std::count_if(m_waits.begin(), m_waits.end(),
                             [](const RoutineHandle &wait) { return wait.isRunning(); }));
}

bool RemoteMessageAPI::markPosted(const QString &id)
{
    const QString sent = prefs().getString(PrefKeys::RemoteSent);
    if (postedIds(sent).contains(id))
        return false;
    prefs().setString(PrefKeys::RemoteSent, sent + QLatin1Char(',') + id);
    // Saved at once, so that the id is on record before the message is shown.
    prefs().save();
    return true;
}

RemoteMessageTalk *RemoteMessageAPI::talk() const
{
    // Null when the talk has been destroyed or is of another type.
    return qobject_cast<RemoteMessageTalk *>(m_talk.data());
}
