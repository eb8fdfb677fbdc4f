/*
 * Turns a stored talk log into a read-only list model for a QML view, with its pictures resolved
 * to local file URLs. ReferencePictures::load comes first, since the markup reader and the URL
 * lookups work from the same catalogue and media. The ReferenceLines constructor then does all the
 * parsing, choosing each row's fields by its token. Afterwards data() only hands out stored
 * fields, so scrolling costs no parsing, and a changed log needs a new model.
 */
#include "ReferenceLines.h"

#include "platform/DateText.h"
#include "store/ResultTable.h"
#include "talk/markup/TalkMarkup.h"
#include "talk/MassegeInput.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

ReferencePictures ReferencePictures::load(const QString &serverFolder)
{
    QFile catalogue(QDir(serverFolder).filePath(QStringLiteral("data/catalogue.json")));
    // If the file can't be opened, readAll() gives no bytes and the parsed object is empty; the
    // bench's main() ends the run when the stamp list comes out empty.
    catalogue.open(QIODevice::ReadOnly);
    ReferencePictures pictures;
    pictures.items = TDataClass::fromJson(QJsonDocument::fromJson(catalogue.readAll()).object());
    pictures.media = AppMedia::load(AppMedia::defaultFolder());
    pictures.contentFolder = QDir(serverFolder).filePath(QStringLiteral("content"));
    return pictures;
}

QUrl ReferencePictures::poolPicture(int position) const
{
    const qsizetype stamps = items.stamp.size();
    const QList<TContentRecord> &records = position < stamps ? items.stamp : items.image;
    // With 3 stamps and 2 images, position 4 becomes index 1, the second image, while position 5
    // becomes index 2 and fails the range check below. A negative position takes the stamp branch
    // and is caught by the same check.
    const qsizetype at = position < stamps ? position : position - stamps;
    if (at < 0 || at >= records.size())
        return {};
    // The catalogue names its files "content:<path>" under the server's content folder.
    QString path = records.at(at).file_name;
    // Cuts through the first colon: "content:a/b.png" becomes "a/b.png". Without a colon indexOf
    // gives -1, so nothing is removed and the name is used whole.
    path.remove(0, path.indexOf(QLatin1Char(':')) + 1);
    return QUrl::fromLocalFile(QDir(contentFolder).filePath(path));
}

QUrl ReferencePictures::weatherIcon(const QString &code) const
{
    return QUrl::fromLocalFile(QDir(contentFolder).filePath(QStringLiteral("weather/%1.png").arg(code)));
}

// Rows keep the order of the log. Runs need a second pass because each row is compared with the
// one after it: sides mine, mine, other give startsRun false, true, true, the last row having no
// older neighbour.
ReferenceLines::ReferenceLines(const ResultTable &log, const ReferencePictures &pictures, QObject *parent)
    : QAbstractListModel(parent)
{
    const TalkMarkup markup(pictures.items, pictures.media);
    for (const ResultRow &row : log) {
        const TalkLine line = markup.read(row.text("chat_log"), TalkPath::Replay);
        Line shown;
        shown.time = row.text("reply_time");
        // The stored flag is only an input here; the parsed line has the final word on the side.
        shown.mine = line.onUserSide(row.integer("is_me") > 0);
        switch (line.token) {
        case TalkToken::Stamp:
        case TalkToken::Image:
            shown.kind = line.token == TalkToken::Stamp ? QStringLiteral("stamp") : QStringLiteral("picture");
            shown.picture = pictures.poolPicture(line.picturePosition);
            break;
        case TalkToken::Window:
            shown.kind = QStringLiteral("window");
            shown.picture = pictures.media.WindowSprite.value(int(line.window));
            break;
        case TalkToken::WeatherNow:
            shown.kind = QStringLiteral("weather");
            shown.text = line.weatherText;
            shown.picture = pictures.weatherIcon(line.weatherCode);
            break;
        case TalkToken::Telephone:
        case TalkToken::MissCall:
        case TalkToken::ReceivedCall:
            shown.kind = QStringLiteral("call");
            // The bubble's text decides this, not the token, so all three call tokens share one
            // branch.
            shown.missed = line.bubbleText() == TalkMarkup::MISSED_CALL;
            shown.text = shown.missed ? line.bubbleText() : QStringLiteral("通話時間 ") + line.bubbleText();
            shown.detail =
                shown.missed ? QStringLiteral("タップしてかけなおす") : QStringLiteral("もう一度きく");
            break;
        case TalkToken::Remind: {
            // A reminder without a schedule still gets a row, filled from a default TSchedule.
            const TSchedule schedule = line.schedule.value_or(TSchedule());
            shown.kind = QStringLiteral("reminder");
            shown.text = schedule.event_name;
            shown.detail = schedule.start_time;
            // Replaces the reply_time set above, so a reminder shows its notify time beside the
            // bubble.
            shown.time = DateText::format(schedule.getNotifyTime(), DateText::kTalk);
            shown.seal = MassegeInput::getSeal(schedule.event_seal);
            break;
        }
        case TalkToken::Voice:
            shown.kind = QStringLiteral("text");
            shown.text = line.bubbleText();
            break;
        // Remaining tokens fall back to plain text, so no log row is dropped and the row count
        // matches the log's, which the bench waits on.
        default:
            shown.kind = QStringLiteral("text");
            shown.text = line.displayText;
            break;
        }
        m_lines.append(shown);
    }
    // A run starts where the older line, the next row, stands on the other side.
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        m_lines[i].startsRun = i + 1 == m_lines.size() || m_lines.at(i + 1).mine != m_lines.at(i).mine;
}

int ReferenceLines::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ReferenceLines::data(const QModelIndex &index, int role) const
{
    // Also turns away rows out of range and indexes of another model, which keeps the at() below
    // within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case KindRole:
        return line.kind;
    case TextRole:
        return line.text;
    case DetailRole:
        return line.detail;
    case TimeRole:
        return line.time;
    case PictureRole:
        return line.picture;
    case MineRole:
        return line.mine;
    case StartsRunRole:
        return line.startsRun;
    case MissedRole:
        return line.missed;
    case SealRole:
        return line.seal;
    }
    return {};
}

QHash<int, QByteArray> ReferenceLines::roleNames() const
{
    // QML delegates bind to these names, so renaming one here breaks the view that reads it.
    return {
        {KindRole, "kind"},           {TextRole, "text"},       {DetailRole, "detail"},
        {TimeRole, "time"},           {PictureRole, "picture"}, {MineRole, "mine"},
        {StartsRunRole, "startsRun"}, {MissedRole, "missed"},   {SealRole, "seal"},
    };
}
