// The replay of the message log when the talk opens, and the pictures that reach replayed
// bubbles later.
#include "talk/LumoTalkController.h"

#include "net/http/RequestHelper.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "store/DatabaseHelper.h"
#include "talk/markup/TalkUtil.h"
#include "talk/RemotePictures.h"
#include "talk/TalkPictures.h"
#include "talk/TalkPlanner.h"
#include "ui/ErrorPopUpManager.h"

// Rebuilds the talk from the stored log when it opens and fills in pictures that are not ready by
// then. InitSetNode reads the rows and passes them through addReplayed, which builds bubbles much
// like the live path but rings no call and plays no sound. Bubbles whose picture may come later
// are remembered by row, in a list or in a download coroutine, and changed in place afterwards.
// Those row numbers are kept across waits, so bubbles must not be removed or inserted in front of
// them.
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
        // While the pool does not reach the position, the bubble gets no picture: with a pool of
        // 0, position 3 is left blank. Its row still goes into lstMassageInput, so
        // UpdateAllMessageData can supply one later.
        if (line.picturePosition < poolSize)
            bubble.InputSprite = poolPicture(line.picturePosition);
        bubble.idStamps = line.picturePosition;
        bubble.itemId = line.itemId;
        bubble.InputTime = time;
        bubble.UpdateStampData();
        lstMassageInput.append(addBubble(bubble));
        break;
    }
    case TalkToken::Remote: {
        bubble.kind = BubbleTemplate::LumoraImage;
        bubble.InputTime = time;
        bubble.UpdateImageData();
        // The bubble is added at once without its picture, to hold its place among the lines; the
        // coroutine then fills it by row.
        const int row = addBubble(bubble);
        Engine::instance()->frames().start(downloadRemotePicture(row, QUrl(line.address)), this);
        break;
    }
    case TalkToken::Telephone:
    case TalkToken::ReceivedCall:
        addBubble(callBubble(line, time, id));
        break;
    case TalkToken::Remind:
        MessageAddRemind(m_services.planner
                             ? m_services.planner->getSchedule(line.schedule.value_or(TSchedule()))
                             : TSchedule());
        break;
    case TalkToken::Window:
        bubble.kind = BubbleTemplate::LumoraWindow;
        bubble.InputSprite = windowPicture(line.window);
        bubble.InputTime = time;
        bubble.UpdateWindowData();
        addBubble(bubble);
        break;
    case TalkToken::WeatherNow:
        bubble.kind = BubbleTemplate::LumoraWeather;
        bubble.weather = line.weatherCode;
        bubble.InputTime = time;
        bubble.InputMessage = line.weatherText;
        bubble.UpdateWeatherData();
        // No icon is set here. InitSetNode calls UpdateWeatherMessageData after the replay if the
        // icons are ready, and the list lets a later call do the same.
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

// Fills the bubble at the given row once its picture is there. The address is a copy because the
// coroutine runs on after addReplayed has returned and its line is gone.
Routine LumoTalkController::downloadRemotePicture(int row, QUrl address)
{
    RemotePictures &kept = RemotePictures::of(Engine::instance()->qml());
    // A picture this run downloaded already is drawn again without asking the server.
    QUrl source = kept.sourceOf(address);
    // Records that this coroutine showed the loading cover, so that it closes only what it opened.
    // The manager is checked again after the wait, as it may be gone by then.
    const bool covered = source.isEmpty() && ErrorPopUpManager::HasInstance();
    if (covered)
        ErrorPopUpManager::Instance()->ShowLoading();
    if (source.isEmpty()) {
        Async<DownloadedPicture> picture;
        // The address comes from a stored line that the operator's server wrote; only web
        // addresses are fetched, never a file of the device.
        const bool web =
            address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
        if (web && RequestHelper::HasInstance()) {
            RequestHelper::Instance()->CallRequestDownloadPicture(
                address.toString(), PictureStore::kBox,
                [picture](bool isDone, const DownloadedPicture &downloaded) {
                    picture.resolve(isDone ? downloaded : DownloadedPicture{});
                });
        } else {
            // The empty result lets the await below finish for an address that is not fetched,
            // which then ends in the same error message as a failed download.
            picture.resolve({});
        }
        const DownloadedPicture downloaded = co_await picture;
        if (!downloaded.image.isNull())
            source = kept.add(address, downloaded);
    }
    if (source.isEmpty()) {
        DebugLog::ShowError(QStringLiteral("remote picture not loaded: ") + address.toDisplayString());
    } else {
        // Drawn whole, placed by its centre.
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.InputSprite = source;
            b.UpdateImageData();
        });
    }
    if (covered && ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->CloseLoading();
}

bool LumoTalkController::postRemotePicture(const QUrl &address, const DownloadedPicture &picture,
                                           const QString &time)
{
    // Kept under its address, so the replay of its stored line draws it without asking again.
    const QUrl source = RemotePictures::of(Engine::instance()->qml()).add(address, picture);
    // An empty source means there is nothing to draw; no bubble is added, and the caller learns of
    // it from the false.
    if (source.isEmpty())
        return false;
    SendImageMessage(false, source, time);
    return true;
}

void LumoTalkController::InitSetNode()
{
    if (DatabaseHelper *log = m_services.log) {
        // The views take the whole replay in one insert.
        m_bubbles->holdInserts(true);
        const ResultTable rows = log->findByCharaId(1).reversed();
        DebugLog::Show(QStringLiteral("DB get all ") + QString::number(rows.size()));
        for (const ResultRow &row : rows)
            MessageAddStart(row.integer("is_me") > 0, row.text("chat_log"), row.text("reply_time"), false,
                            row.integer("chat_log_id"));
        // Waiting lines come after the stored ones, since they are not delivered yet and belong at
        // the end of the talk.
        replayWaiting();
        // Each path from holdInserts(true) has to reach this call; a return added in between would
        // leave the inserts held.
        m_bubbles->holdInserts(false);
        Engine::instance()->frames().start(trimOldLines(), this);
    }
    if (m_services.pictures && m_services.pictures->weatherIconsReady())
        UpdateWeatherMessageData();
    setFlag(m_eventManager, true);
}

// The log keeps the newest 200 lines; the replay reads no more than those, so the delete, which
// waits on the disk, comes a moment after the open, once the replayed lines are drawn.
Routine LumoTalkController::trimOldLines()
{
    co_await wait(0.5);
    // The log is read from the services again after the wait instead of carrying the pointer over
    // from InitSetNode.
    if (DatabaseHelper *log = m_services.log)
        DebugLog::ShowError(QStringLiteral("Delete old chat log ") +
                            QString::number(log->removeOldData(1) ? 1 : 0));
}

// Repaints stamp and image bubbles, live and replayed alike, from the current catalogue. Only the
// item id carries over; the position found when the line was read is replaced.
void LumoTalkController::UpdateAllMessageData()
{
    const TDataClass &catalogue = items();
    for (int row : std::as_const(lstMassageInput)) {
        const MassegeInput &shown = m_bubbles->at(row);
        // A bubble made before the catalogue came finds its position now.
        const int position = shown.kind == BubbleTemplate::LumoraImage
                                 ? TalkUtil::ImageSearch(catalogue, shown.itemId)
                                 : TalkUtil::StampSearch(catalogue, shown.itemId);
        const QUrl picture = poolPicture(position);
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.idStamps = position;
            b.InputSprite = picture;
            b.UpdateStampData();
        });
    }
}

void LumoTalkController::UpdateWeatherMessageData()
{
    // Live weather rows are in this list too, so a bubble drawn before its icon arrived gets it
    // here.
    for (int row : std::as_const(lstWeatherMassage)) {
        const QUrl picture = weatherPicture(m_bubbles->at(row).weather);
        m_bubbles->change(row, [&](MassegeInput &b) {
            b.InputSprite = picture;
            b.UpdateWeatherData();
        });
    }
}
