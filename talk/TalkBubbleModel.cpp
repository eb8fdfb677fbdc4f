/*
 * Keeps the talk's bubbles oldest first and serves them to views newest first, so bubble numbers
 * and view rows convert through m_announced - 1 - n. append adds at the end; while holdInserts is
 * on, new bubbles are stored but stay unannounced until the release reports them in one insert.
 * Outside a hold, m_announced equals the number of stored bubbles. data turns one stored bubble
 * into role values through the look, call and speech helpers, and reads titles from the catalogue
 * function at that moment. A hold needs its release, or the held bubbles never reach the views.
 */
#include "talk/TalkBubbleModel.h"

#include "assets/catalogue/TDataClass.h"

#include <QTextBoundaryFinder>

namespace {
const QString kEllipsis = QStringLiteral("…");

QString look(const MassegeInput &b)
{
    // Checked before the kind, so a hidden bubble of any kind gets the same look.
    if (b.hidden)
        return QStringLiteral("Hidden");
    switch (b.kind) {
    case BubbleTemplate::LumoraTalk:
    case BubbleTemplate::MeTalk:
        return QStringLiteral("Text");
    case BubbleTemplate::LumoraStamp:
    case BubbleTemplate::MeStamp:
        return QStringLiteral("Stamp");
    case BubbleTemplate::LumoraRemind:
        return QStringLiteral("Reminder");
    case BubbleTemplate::LumoraCall:
        return QStringLiteral("Call");
    case BubbleTemplate::LumoraImage:
        return QStringLiteral("Picture");
    case BubbleTemplate::LumoraWindow:
        return QStringLiteral("Window");
    case BubbleTemplate::LumoraWeather:
        return QStringLiteral("Weather");
    }
    return QStringLiteral("Text");
}

QString orElse(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

QString callLine(const MassegeInput &b)
{
    switch (b.callPhase) {
    case CallPhase::Ringing:
        return QStringLiteral("着信中…");
    case CallPhase::Talking:
        return QStringLiteral("通話中…");
    case CallPhase::Over:
        break;
    }
    // For a call that is over, MessageText is the whole line if it was missed and only the length
    // otherwise: "01:05" is shown as "通話時間 01:05".
    return b.isMissedCall() ? b.MessageText : QStringLiteral("通話時間 ") + b.MessageText;
}

QString callHint(const MassegeInput &b)
{
    if (b.callPhase != CallPhase::Over)
        return {};
    return b.isMissedCall() ? QStringLiteral("タップしてかけなおす") : QStringLiteral("もう一度きく");
}

// What pressing the bubble does, for those that are pressed.
QString pressed(const MassegeInput &b)
{
    switch (b.kind) {
    case BubbleTemplate::LumoraImage:
        return QStringLiteral("大きく表示する");
    case BubbleTemplate::LumoraCall:
        // A call that still rings or runs has no press action, in step with callHint, which is
        // empty then too.
        if (b.callPhase != CallPhase::Over)
            return {};
        return b.isMissedCall() ? QStringLiteral("かけなおす") : QStringLiteral("もう一度きく");
    case BubbleTemplate::LumoraWeather:
        return QStringLiteral("お天気の画面をひらく");
    case BubbleTemplate::LumoraRemind:
        return QStringLiteral("スケジュールをひらく");
    case BubbleTemplate::LumoraWindow:
        // Two knocks at most a second apart bring her, with the weather where the phone is.
        return QStringLiteral(
            "1秒のうちに2回ノックすると、ピルナが窓に来て、いまいる場所のお天気を教えてくれるよ");
    case BubbleTemplate::LumoraTalk:
    case BubbleTemplate::MeTalk:
    case BubbleTemplate::LumoraStamp:
    case BubbleTemplate::MeStamp:
        break;
    }
    return {};
}
} // namespace

const QString TalkBubbleModel::kHerName = QStringLiteral("ピルナ");
const QString TalkBubbleModel::kUserSide = QStringLiteral("あなた");
const QString TalkBubbleModel::kWaiting = QStringLiteral("送信待ち");

int TalkBubbleModel::rowCount(const QModelIndex &parent) const
{
    // Counts announced bubbles, not stored ones: during a hold, views must not see rows that no
    // insert has reported. A list row has no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : m_announced;
}

QVariant TalkBubbleModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes outside rowCount, which keeps the row computed below within m_rows, as
    // m_announced is never larger than the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // With 5 announced bubbles, view row 0 is bubble 4 and view row 4 is bubble 0.
    const int row = m_announced - 1 - index.row();
    const MassegeInput &b = m_rows.at(row);
    switch (role) {
    case KindRole:
        return kindName(b.kind);
    case BubbleRole:
        return row;
    case LookRole:
        return look(b);
    case MessageTextRole:
        return shownText(b.MessageText);
    case TimeTextRole:
        return b.TimeText;
    case PictureRole:
        return b.StampSprite;
    case ScheduleTimeRole:
        return b.ScheduleTime;
    case ScheduleTimeEndRole:
        return b.ScheduleTimeEnd;
    case SealRole:
        return b.sealIndex;
    case HiddenRole:
        return b.hidden;
    case MineRole:
        return b.onUserSide();
    case StartsRunRole:
        return startsRun(row);
    case MissedCallRole:
        return b.showsMissedCall();
    case AccessibleNameRole:
        // A waiting line says so in place of its time. Parts that are empty are left out by
        // spoken.
        return spoken(
            {b.onUserSide() ? kUserSide : kHerName, heardContent(b), b.waiting ? kWaiting : b.TimeText});
    case AccessibleDescriptionRole:
        return pressed(b);
    case RemindTextHeightRole:
        return b.remindLayout.text;
    case RemindTimeHeightRole:
        return b.remindLayout.time;
    case CallLineRole:
        return callLine(b);
    case CallHintRole:
        return callHint(b);
    case WaitingRole:
        return b.waiting;
    default:
        return {};
    }
}

QHash<int, QByteArray> TalkBubbleModel::roleNames() const
{
    // Delegates bind to these names, so a new role needs an entry here as well as a case in data.
    return {
        {KindRole, "kind"},
        {BubbleRole, "bubble"},
        {LookRole, "look"},
        {MessageTextRole, "messageText"},
        {TimeTextRole, "timeText"},
        {PictureRole, "picture"},
        {ScheduleTimeRole, "scheduleTime"},
        {ScheduleTimeEndRole, "scheduleTimeEnd"},
        {SealRole, "seal"},
        {HiddenRole, "hidden"},
        {MineRole, "mine"},
        {StartsRunRole, "startsRun"},
        {MissedCallRole, "missedCall"},
        {AccessibleNameRole, "accessibleName"},
        {AccessibleDescriptionRole, "accessibleDescription"},
        {RemindTextHeightRole, "remindTextHeight"},
        {RemindTimeHeightRole, "remindTimeHeight"},
        {CallLineRole, "callLine"},
        {CallHintRole, "callHint"},
        {WaitingRole, "waiting"},
    };
}

QString TalkBubbleModel::heardContent(const MassegeInput &b) const
{
    switch (b.kind) {
    case BubbleTemplate::LumoraStamp:
    case BubbleTemplate::MeStamp:
        return orElse(pictureTitle(b.idStamps), QStringLiteral("スタンプ"));
    case BubbleTemplate::LumoraImage:
        return orElse(pictureTitle(b.idStamps), QStringLiteral("写真"));
    case BubbleTemplate::LumoraCall:
        return callLine(b);
    case BubbleTemplate::LumoraRemind: {
        // With the text 会議 and the times 10:00 and 11:00 this reads "リマインダー 会議 10:00〜11:00";
        // without an end time it stops after 10:00.
        QString card = QStringLiteral("リマインダー ") + b.MessageText + QLatin1Char(' ') + b.ScheduleTime;
        if (!b.ScheduleTimeEnd.isEmpty())
            card += QStringLiteral("〜") + b.ScheduleTimeEnd;
        return card;
    }
    case BubbleTemplate::LumoraWindow:
        return QStringLiteral("窓の外のようす");
    case BubbleTemplate::LumoraWeather:
        return orElse(shownText(b.MessageText), QStringLiteral("天気"));
    case BubbleTemplate::LumoraTalk:
    case BubbleTemplate::MeTalk:
        break;
    }
    return shownText(b.MessageText);
}

QString TalkBubbleModel::pictureName(int row) const
{
    // Checked against the stored bubbles, not the announced ones, so a held bubble can be named
    // too.
    if (row < 0 || row >= m_rows.size())
        return {};
    const MassegeInput &b = m_rows.at(row);
    return b.kind == BubbleTemplate::LumoraImage || b.kind == BubbleTemplate::LumoraStamp ||
                   b.kind == BubbleTemplate::MeStamp
               ? heardContent(b)
               : QString();
}

QString TalkBubbleModel::spoken(const QStringList &parts)
{
    // A comma after a sentence's own mark would be read (and shown in braille) as a second mark.
    static const QString endMarks = QStringLiteral("。、．，！？!?.,");
    // Narrower than endMarks: a part that opens with "！" or "？" still gets a comma before it,
    // while one that opens with a comma or full stop gets only a space.
    static const QString pauseMarks = QStringLiteral("。、．，.,");
    QString heard;
    for (const QString &part : parts) {
        const QString piece = part.trimmed();
        if (piece.isEmpty())
            continue;
        // The parts "ピルナ", "おはよう！" and "10:05" become "ピルナ、おはよう！ 10:05": a comma after the name,
        // but only a space after the exclamation mark.
        if (!heard.isEmpty())
            heard += endMarks.contains(heard.back()) || pauseMarks.contains(piece.front())
                         ? QStringLiteral(" ")
                         : QStringLiteral("、");
        heard += piece;
    }
    return heard;
}

bool TalkBubbleModel::startsRun(int row) const
{
    // The oldest bubble has none before it, and reading row - 1 would leave the list.
    if (row == 0)
        return true;
    const MassegeInput &before = m_rows.at(row - 1);
    // A hidden bubble draws nothing, so the one after it has to carry the picture itself. The
    // answer depends only on the older neighbour, so appending never changes it for existing rows.
    return before.hidden || before.onUserSide() != m_rows.at(row).onUserSide();
}

// Pool positions hold the stamps first, then the pictures, in catalogue order.
QString TalkBubbleModel::pictureTitle(int position) const
{
    // With no catalogue set the title is empty, and heardContent uses its general word instead.
    if (!m_items || position < 0)
        return {};
    const TDataClass &items = m_items();
    if (position < items.stamp.size())
        return items.stamp.at(position).title;
    // With 30 stamps, position 32 is picture 2. A position past both lists gives an empty title.
    const qsizetype picture = position - items.stamp.size();
    return picture < items.image.size() ? items.image.at(picture).title : QString();
}

QString TalkBubbleModel::shownText(const QString &text)
{
    // The length counts UTF-16 units, so an emoji outside the basic plane takes two of them.
    if (text.size() <= kShownLength)
        return text;
    // Only the text near the cut is read for its character boundaries.
    const QString head = text.left(kShownLength + 8);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, head);
    characters.setPosition(kShownLength);
    // If unit 2000 falls inside a two-unit emoji, the cut moves back to 1999. toPreviousBoundary
    // returns -1 when it finds no boundary, which becomes 0 here.
    const qsizetype cut =
        characters.isAtBoundary() ? kShownLength : qMax<qsizetype>(0, characters.toPreviousBoundary());
    return head.left(cut) + kEllipsis;
}

int TalkBubbleModel::append(const MassegeInput &bubble)
{
    const int row = int(m_rows.size());
    // Only the store grows during a hold; m_announced stays, so rowCount and the existing view
    // rows do not shift.
    if (m_holding) {
        m_rows.append(bubble);
    } else {
        // The newest bubble is view row 0, so the insert is at the start. m_announced must change
        // between begin and end, because rowCount reads it.
        beginInsertRows({}, 0, 0);
        m_rows.append(bubble);
        m_announced = row + 1;
        endInsertRows();
    }
    // Held bubbles are counted at once, so visibleCount can run ahead of what the views have been
    // told.
    if (!bubble.hidden) {
        ++m_visible;
        emit visibleCountChanged();
    }
    return row;
}

void TalkBubbleModel::holdInserts(bool hold)
{
    m_holding = hold;
    // With nothing new to announce, the insert below would have the invalid range 0 to -1.
    if (hold || m_announced == m_rows.size())
        return;
    // With 10 bubbles stored and 7 announced, the three new ones enter as view rows 0 to 2 and the
    // older rows move down by three.
    beginInsertRows({}, 0, int(m_rows.size()) - m_announced - 1);
    m_announced = int(m_rows.size());
    endInsertRows();
}

void TalkBubbleModel::hideAllBut(int keep)
{
    // With 25 bubbles and keep 20, bubbles 0 to 4 are hidden. With fewer than keep the result is
    // negative and the loop does not run.
    const int hideUpTo = int(m_rows.size()) - keep;
    bool changed = false;
    for (int row = 0; row < hideUpTo; ++row) {
        if (m_rows[row].hidden)
            continue;
        m_rows[row].hidden = true;
        --m_visible;
        changed = true;
        // A held bubble has no view row yet; it is already hidden when the release announces it.
        if (row < m_announced) {
            const QModelIndex i = indexOf(row);
            emit dataChanged(i, i, {HiddenRole, LookRole});
        }
    }
    if (!changed)
        return;
    // The first bubble still shown now starts its speaker's run.
    if (hideUpTo < m_announced) {
        const QModelIndex first = indexOf(hideUpTo);
        emit dataChanged(first, first, {StartsRunRole});
    }
    // Sent once for the whole batch, after the count has settled.
    emit visibleCountChanged();
}

QString TalkBubbleModel::kindName(BubbleTemplate kind)
{
    // Looked up by the enum's numeric value, so the names must stand in BubbleTemplate's order,
    // and a new template needs its name here or the lookup runs past the array.
    static const char *const names[] = {
        "LumoraTalk", "MeTalk",      "LumoraStamp",  "MeStamp",       "LumoraRemind",
        "LumoraCall", "LumoraImage", "LumoraWindow", "LumoraWeather",
    };
    return QLatin1String(names[static_cast<int>(kind)]);
}
