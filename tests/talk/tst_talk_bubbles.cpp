// What a bubble draws from its inputs, and what the talk list reads of it.
#include "assets/catalogue/TDataClass.h"
#include "talk/MassegeInput.h"
#include "talk/TalkBubbleModel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QTest>

// Checks the path from a talk bubble's inputs to what a list view or screen reader gets. A test
// fills a MassegeInput, runs one of its update methods or writes the filled fields directly,
// appends the bubble to a TalkBubbleModel and compares the model's roles with expected values. Two
// table tests skip the model and look at the bubble type alone: how a card's title is cut and how
// a seal name maps to a number. Nothing carries over from one table row to the next, since the
// bubbles and models are locals. The metatype declaration lets a BubbleTemplate be a column of
// those tables.
Q_DECLARE_METATYPE(BubbleTemplate)

namespace {
// A bubble of `kind` filled as the talk screen fills it, with its update run.
MassegeInput updated(BubbleTemplate kind)
{
    // Text, time and picture are filled for every kind, so a field that is empty afterwards was
    // left out by the update and not by the caller.
    MassegeInput bubble;
    bubble.kind = kind;
    bubble.InputMessage = QStringLiteral("いい天気");
    bubble.InputTime = QStringLiteral("10:00");
    bubble.InputSprite = QUrl(QStringLiteral("file:///picture.png"));
    // With no default branch, a kind that has no case returns with its inputs set but no update
    // run; add a case before using a new kind here.
    switch (kind) {
    case BubbleTemplate::LumoraTalk:
    case BubbleTemplate::MeTalk:
        bubble.UpdataMessageData();
        break;
    case BubbleTemplate::LumoraStamp:
    case BubbleTemplate::MeStamp:
        bubble.UpdateStampData();
        break;
    case BubbleTemplate::LumoraImage:
        bubble.UpdateImageData();
        break;
    case BubbleTemplate::LumoraCall:
        bubble.UpdateCallData();
        break;
    case BubbleTemplate::LumoraWindow:
        bubble.UpdateWindowData();
        break;
    case BubbleTemplate::LumoraWeather:
        bubble.UpdateWeatherData();
        break;
    case BubbleTemplate::LumoraRemind:
        bubble.UpdateRemindData(QDateTime::currentDateTime());
        break;
    }
    return bubble;
}

QVariant role(const TalkBubbleModel &model, int row, TalkBubbleModel::Role which)
{
    return model.data(model.indexOf(row), which);
}

// Two stamps and one picture. The screen reader table counts positions through both lists in turn:
// 0 and 1 are the stamps, 2 is the picture. Adding a stamp here would move the picture to 3 and
// break that row.
TDataClass localCatalogue()
{
    TDataClass items;
    for (const auto &[id, title] : {std::pair{"1", "にこにこ"}, std::pair{"2", "だいすき"}}) {
        Tstamp stamp;
        stamp.item_id = QLatin1String(id);
        // The titles are not Latin-1, so they need decoding as UTF-8; the ids are plain digits.
        stamp.title = QString::fromUtf8(title);
        items.stamp.append(stamp);
    }
    Timage picture;
    picture.item_id = QStringLiteral("101");
    picture.title = QStringLiteral("おひさまの公園");
    items.image.append(picture);
    return items;
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot named like another plus _data fills
// that test's table first. Renaming one of a pair without the other separates the test from its
// rows.
class TestTalkBubbles : public QObject
{
    Q_OBJECT

private slots:
    void cardTitleCutsAtTwentyCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString nineteen = QStringLiteral("あいうえおかきくけこさしすせそたちつて");
        QTest::newRow("19 kept") << nineteen << nineteen;
        // The twentieth character triggers the cut, and the first 19 stay. The result is 19
        // characters plus three dots, 22 in all, so the card's text can be longer than the name it
        // shortens.
        QTest::newRow("20 cut") << nineteen + QStringLiteral("と") << nineteen + QStringLiteral("...");
        QTest::newRow("empty") << QString() << QString();
    }
    void cardTitleCutsAtTwentyCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        MassegeInput card;
        card.InputSchedule.event_name = name;
        // The time passed in has no part in this check; the cut title is read from MessageText,
        // where the update leaves it.
        card.UpdateRemindData(QDateTime::currentDateTime());
        QCOMPARE(card.MessageText, shown);
    }

    void sealByWholeName_data()
    {
        QTest::addColumn<QString>("seal");
        QTest::addColumn<int>("index");
        QTest::newRow("birthday") << "birthday" << 0;
        QTest::newRow("travel") << "travel" << 4;
        QTest::newRow("date") << "date" << 9;
        // 10 is the answer for text that matches no seal exactly: a capital letter, an empty
        // string and a trailing space all end there.
        QTest::newRow("capital Travel") << "Travel" << 10;
        QTest::newRow("none") << "" << 10;
        QTest::newRow("part of a name") << "work " << 10;
    }
    void sealByWholeName()
    {
        QFETCH(QString, seal);
        QFETCH(int, index);
        QCOMPARE(MassegeInput::getSeal(seal), index);
    }

    // Each kind's update decides which of its inputs the list draws: a window shows its
    // picture and its time, a text bubble no picture, a call no picture.
    void listDrawsWhatTheUpdateCopied_data()
    {
        // Values are streamed in the order the columns are added, and QFETCH finds them by column
        // name and type, so all three places must change together. Qt Test stores the plain string
        // literals as QString, which suits the QString columns.
        QTest::addColumn<BubbleTemplate>("kind");
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("picture");
        QTest::newRow("text") << BubbleTemplate::LumoraTalk << "Text" << true << true << false;
        QTest::newRow("user's stamp") << BubbleTemplate::MeStamp << "Stamp" << false << true << true;
        QTest::newRow("picture") << BubbleTemplate::LumoraImage << "Picture" << false << true << true;
        QTest::newRow("call") << BubbleTemplate::LumoraCall << "Call" << true << true << false;
        QTest::newRow("window") << BubbleTemplate::LumoraWindow << "Window" << false << true << true;
        QTest::newRow("weather") << BubbleTemplate::LumoraWeather << "Weather" << true << true << true;
    }
    void listDrawsWhatTheUpdateCopied()
    {
        QFETCH(BubbleTemplate, kind);
        QFETCH(QString, look);
        QFETCH(bool, text);
        QFETCH(bool, time);
        QFETCH(bool, picture);
        TalkBubbleModel model;
        // The update has to come before the append, because the roles are compared with the fields
        // it fills.
        model.append(updated(kind));
        QCOMPARE(role(model, 0, TalkBubbleModel::LookRole).toString(), look);
        // An empty QString equals a null one in this comparison, so a kind without text may give
        // either.
        QCOMPARE(role(model, 0, TalkBubbleModel::MessageTextRole).toString(),
                 text ? QStringLiteral("いい天気") : QString());
        QCOMPARE(role(model, 0, TalkBubbleModel::TimeTextRole).toString(),
                 time ? QStringLiteral("10:00") : QString());
        QCOMPARE(role(model, 0, TalkBubbleModel::PictureRole).toUrl(),
                 picture ? QUrl(QStringLiteral("file:///picture.png")) : QUrl());
    }

    // Views see the newest bubble first; taps name bubbles by their number, oldest first, and a
    // replay held back arrives as one insert at the views' start.
    void viewsSeeTheNewestFirst()
    {
        TalkBubbleModel model;
        // Attached before the first append so that it watches the inserts as they happen and fails
        // the test if the model's signals and row counts disagree.
        QAbstractItemModelTester tester(&model);
        model.holdInserts(true);
        for (const char *line : {"いち", "に"}) {
            MassegeInput bubble;
            bubble.MessageText = QString::fromUtf8(line);
            model.append(bubble);
        }
        // Both bubbles are already in the model, yet views count none until the hold is released.
        QCOMPARE(model.rowCount(), 0);
        model.holdInserts(false);
        MassegeInput newest;
        newest.MessageText = QStringLiteral("さん");
        // The returned value is the new bubble's number: the two held ones took 0 and 1.
        QCOMPARE(model.append(newest), 2);
        QCOMPARE(model.rowCount(), 3);
        QStringList shown;
        QList<int> numbers;
        // index(i) counts from the newest, so with three bubbles view row i holds bubble 2 - i.
        for (int i = 0; i < model.rowCount(); ++i) {
            shown.append(model.data(model.index(i), TalkBubbleModel::MessageTextRole).toString());
            numbers.append(model.data(model.index(i), TalkBubbleModel::BubbleRole).toInt());
        }
        QCOMPARE(shown, (QStringList{"さん", "に", "いち"}));
        QCOMPARE(numbers, (QList<int>{2, 1, 0}));
        // change takes the bubble's number, not its view row: bubble 0, the oldest, is seen at
        // view row 2.
        model.change(0, [](MassegeInput &b) { b.MessageText = QStringLiteral("ゼロ"); });
        QCOMPARE(model.data(model.index(2), TalkBubbleModel::MessageTextRole).toString(),
                 QStringLiteral("ゼロ"));
    }

    // Her picture and the pointing corner go with the first bubble of each run of one speaker;
    // when older bubbles are hidden, the first one left starts a run.
    void runsOfOneSpeaker()
    {
        TalkBubbleModel model;
        // The speakers are her, her, user, user, her, so runs start at bubbles 0, 2 and 4. A stamp
        // continues a text's run, since only the speaker matters.
        for (BubbleTemplate kind :
             {BubbleTemplate::LumoraTalk, BubbleTemplate::LumoraStamp, BubbleTemplate::MeTalk,
              BubbleTemplate::MeStamp, BubbleTemplate::LumoraCall})
            model.append(updated(kind));
        QList<bool> starts;
        for (int row = 0; row < model.size(); ++row)
            starts.append(role(model, row, TalkBubbleModel::StartsRunRole).toBool());
        QCOMPARE(starts, (QList<bool>{true, false, true, false, true}));
        // Keeping four of five hides bubble 0. It still has its row and number, with the look
        // "Hidden", and bubble 1, which continued a run before, now starts one.
        model.hideAllBut(4);
        QCOMPARE(role(model, 0, TalkBubbleModel::LookRole).toString(), QStringLiteral("Hidden"));
        QVERIFY(role(model, 1, TalkBubbleModel::StartsRunRole).toBool());
    }

    // What a screen reader hears, once per bubble: who said it, the text (a stamp's or picture's
    // title from the catalogue, what a call row says), and the time shown beside it; a pause
    // between them never doubles the line's own punctuation.
    void screenReaderNames_data()
    {
        QTest::addColumn<BubbleTemplate>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("waiting");
        // Position -1 stands for no catalogue entry.
        QTest::newRow("her text") << BubbleTemplate::LumoraTalk << "こんにちは" << -1 << "10:05"
                                  << "ピルナ、こんにちは、10:05" << false;
        // The closing mark already makes the pause, so a space stands before the time in place of
        // a comma; the next row shows the same before a leading stop.
        QTest::newRow("user's text ending in a mark")
            << BubbleTemplate::MeTalk << "おはよう、ピルナ！" << -1 << "08:01"
            << "あなた、おはよう、ピルナ！ 08:01" << false;
        QTest::newRow("text starting with a stop")
            << BubbleTemplate::LumoraTalk << "。よろしく" << -1 << "08:01"
            << "ピルナ 。よろしく、08:01" << false;
        QTest::newRow("stamp 1") << BubbleTemplate::LumoraStamp << "" << 0 << "08:02"
                                 << "ピルナ、にこにこ、08:02" << false;
        QTest::newRow("user's stamp 2") << BubbleTemplate::MeStamp << "" << 1 << "08:03"
                                        << "あなた、だいすき、08:03" << false;
        // Position 7 lies past the three entries, so the name falls back to the general word for a
        // stamp.
        QTest::newRow("stamp not in the catalogue") << BubbleTemplate::LumoraStamp << "" << 7 << "08:02"
                                                    << "ピルナ、スタンプ、08:02" << false;
        QTest::newRow("picture") << BubbleTemplate::LumoraImage << "" << 2 << "09:05"
                                 << "ピルナ、おひさまの公園、09:05" << false;
        QTest::newRow("remote picture") << BubbleTemplate::LumoraImage << "" << -1 << "09:05"
                                        << "ピルナ、写真、09:05" << false;
        QTest::newRow("missed call") << BubbleTemplate::LumoraCall << "不在着信" << -1 << "08:10"
                                     << "ピルナ、不在着信、08:10" << false;
        // A call whose text is a length is heard with the words for call time before it, while the
        // missed call above is read as it stands.
        QTest::newRow("answered call") << BubbleTemplate::LumoraCall << "01:05" << -1 << "08:12"
                                       << "ピルナ、通話時間 01:05、08:12" << false;
        // An empty time drops its separator too, so the name ends with the text.
        QTest::newRow("weather, no time") << BubbleTemplate::LumoraWeather << "晴れるみたい！" << -1 << ""
                                          << "ピルナ、晴れるみたい！" << false;
        QTest::newRow("window, no time") << BubbleTemplate::LumoraWindow << "" << -1 << ""
                                         << "ピルナ、窓の外のようす" << false;
        // A line of the user's that has not reached the server says so where its time would be.
        QTest::newRow("user's waiting text") << BubbleTemplate::MeTalk << "まだかな" << -1 << "08:04"
                                             << "あなた、まだかな、送信待ち" << true;
        QTest::newRow("user's waiting stamp") << BubbleTemplate::MeStamp << "" << 0 << "08:04"
                                              << "あなた、にこにこ、送信待ち" << true;
    }
    void screenReaderNames()
    {
        QFETCH(BubbleTemplate, kind);
        QFETCH(QString, message);
        QFETCH(int, position);
        QFETCH(QString, time);
        QFETCH(QString, name);
        QFETCH(bool, waiting);
        const TDataClass items = localCatalogue();
        TalkBubbleModel model;
        // The explicit return type makes the lambda hand out the catalogue itself; without it a
        // copy would be returned. Since it captures by reference, items is declared before the
        // model and so outlives it.
        model.setCatalogue([&items]() -> const TDataClass & { return items; });
        MassegeInput bubble;
        bubble.kind = kind;
        // The fields the model reads are set directly, without an update, so each table row
        // controls them exactly.
        bubble.MessageText = message;
        bubble.TimeText = time;
        bubble.idStamps = position;
        bubble.waiting = waiting;
        model.append(bubble);
        QCOMPARE(role(model, 0, TalkBubbleModel::AccessibleNameRole).toString(), name);
        QCOMPARE(role(model, 0, TalkBubbleModel::WaitingRole).toBool(), waiting);
    }

    // A pressed bubble says what pressing it does; one that is only read says nothing more. A call
    // row draws the line it is heard by.
    void pressedBubblesTellWhatTheyDo_data()
    {
        QTest::addColumn<BubbleTemplate>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("callLine");
        QTest::newRow("text") << BubbleTemplate::LumoraTalk << "うん"
                              << ""
                              << "";
        QTest::newRow("stamp") << BubbleTemplate::MeStamp << ""
                               << ""
                               << "";
        QTest::newRow("picture") << BubbleTemplate::LumoraImage << ""
                                 << "大きく表示する"
                                 << "";
        QTest::newRow("missed call") << BubbleTemplate::LumoraCall << "不在着信"
                                     << "かけなおす"
                                     << "不在着信";
        QTest::newRow("answered call") << BubbleTemplate::LumoraCall << "01:05"
                                       << "もう一度きく"
                                       << "通話時間 01:05";
        QTest::newRow("weather") << BubbleTemplate::LumoraWeather << "晴れ"
                                 << "お天気の画面をひらく"
                                 << "";
        QTest::newRow("reminder") << BubbleTemplate::LumoraRemind << "美容院"
                                  << "スケジュールをひらく"
                                  << "";
        QTest::newRow("window")
            << BubbleTemplate::LumoraWindow << ""
            << "1秒のうちに2回ノックすると、ピルナが窓に来て、いまいる場所のお天気を教えてくれるよ"
            << "";
    }
    void pressedBubblesTellWhatTheyDo()
    {
        QFETCH(BubbleTemplate, kind);
        QFETCH(QString, message);
        QFETCH(QString, description);
        QFETCH(QString, callLine);
        TalkBubbleModel model;
        MassegeInput bubble;
        bubble.kind = kind;
        bubble.MessageText = message;
        model.append(bubble);
        QCOMPARE(role(model, 0, TalkBubbleModel::AccessibleDescriptionRole).toString(), description);
        // The call line is compared for calls only; the empty last column of the other rows just
        // fills the table.
        if (kind == BubbleTemplate::LumoraCall)
            QCOMPARE(role(model, 0, TalkBubbleModel::CallLineRole).toString(), callLine);
    }

    void reminderCardReadsItsNameAndTimes()
    {
        TalkBubbleModel model;
        MassegeInput card;
        card.kind = BubbleTemplate::LumoraRemind;
        card.InputSchedule.event_name = QStringLiteral("美容院");
        card.InputSchedule.start_time = QStringLiteral("2026-04-01 15:00");
        card.InputSchedule.end_time = QStringLiteral("2026-04-01 16:30");
        card.UpdateRemindData(QDateTime::currentDateTime());
        model.append(card);
        // The expected name below ends in a comma and this time. With an empty time that ending
        // would be wrong, so this check makes such a failure plain.
        QVERIFY(!card.TimeText.isEmpty());
        QCOMPARE(role(model, 0, TalkBubbleModel::AccessibleNameRole).toString(),
                 QStringLiteral("ピルナ、リマインダー 美容院 2026-04-01 15:00〜2026-04-01 16:30、") +
                     card.TimeText);
    }

    // A bubble lays out a bounded length: a longer line shows its start and an ellipsis, cut
    // between characters, while the bubble keeps the whole line.
    void longLinesAreCutForLayout_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        // Taken from the model, so the rows follow if the limit changes.
        const int limit = TalkBubbleModel::kShownLength;
        const QString full(limit, QLatin1Char('a'));
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("at the limit, whole") << full << full;
        QTest::newRow("one past, cut") << full + QLatin1Char('b') << full + QStringLiteral("…");
        // The emoji takes two UTF-16 units, here at positions limit - 1 and limit. A cut at the
        // limit would keep half of it, so the whole character goes and one unit fewer than the
        // limit is shown.
        QTest::newRow("a pair across the cut stays whole")
            << QString(limit - 1, QLatin1Char('a')) + emoji + QStringLiteral("zz")
            << QString(limit - 1, QLatin1Char('a')) + QStringLiteral("…");
        QTest::newRow("a million characters")
            << QString(1000000, QChar(0x3042)) << QString(limit, QChar(0x3042)) + QStringLiteral("…");
    }
    void longLinesAreCutForLayout()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        TalkBubbleModel model;
        MassegeInput bubble;
        bubble.MessageText = line;
        model.append(bubble);
        // Started after the append, so the 100 ms cover only the two role reads and their
        // comparisons. Reads that worked through the whole million characters could show up here.
        QElapsedTimer took;
        took.start();
        QCOMPARE(role(model, 0, TalkBubbleModel::MessageTextRole).toString(), shown);
        // The spoken name uses the shortened line as well, and has no time part because none was
        // set.
        QCOMPARE(role(model, 0, TalkBubbleModel::AccessibleNameRole).toString(),
                 QStringLiteral("ピルナ、") + shown);
        QVERIFY2(took.elapsed() < 100, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(model.at(0).MessageText, line);
    }
};

QTEST_MAIN(TestTalkBubbles)
#include "tst_talk_bubbles.moc"
