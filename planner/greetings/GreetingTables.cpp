/*
 * Holds the texts and template dates of the character's greetings. Every annual entry is built by
 * event() with a stand-by year, and thisyear() carries it into the year of a given moment. In all
 * the texts an ASCII comma parts one posted line from the next, so a pause within a line is
 * written with the Japanese comma instead.
 */
#include "planner/greetings/GreetingTables.h"

// Takes only the year from now, so the result can already be past: at 20:00 on 31 December 2024
// the DEC31 entry still gives 19:00 that day, and moving on to the next year is left to the
// caller.
QDateTime NotifEvent::thisyear(const QDateTime &now) const
{
    return QDateTime(QDate(now.date().year(), time.date().month(), time.date().day()), time.time());
}

namespace GreetingTables {
namespace {

NotifEvent event(int id, int month, int day, int hour, const QString &message)
{
    // 2020 is a leap year, so every calendar day makes a valid template; thisyear() drops the year
    // again.
    return {id, message, QDateTime(QDate(2020, month, day), QTime(hour, 0))};
}

} // namespace

// The gaps in DEC31, DEC24 and DAD are ideographic spaces; MAR3 has plain ones.
const QList<NotifEvent> &annualEvents()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The 1 May and 1 June of MOM and DAD only fill the date: thisyear() would return those
    // very days, not the Sundays.
    static const QList<NotifEvent> events = {
        event(DEC31, 12, 31, 19,
              QStringLiteral(
                  u"【名前】さんはどんな\u3000いちねんだったかな。。？,ことしもほんとうに\u3000ありがとう♡")),
        event(JAN1, 1, 1, 12,
              QStringLiteral("あけましておめでとう☆,"
                             "ピルナははつもうでで『あなたとたくさんおはなしができますように』ってえまをかい"
                             "たんだ♪,[telephone:-1]")),
        event(DEC24, 12, 24, 13,
              QStringLiteral(u"いるみねーしょん、みんなで\u3000かざりちゅう～♪,"
                             u"キラキラしているものをみるとなんだかワクワクするね☆")),
        event(DEC25, 12, 25, 19,
              QStringLiteral("かざりつけをみんなでがんばって、キラキラのペルネ村になったの♪,"
                             "【名前】さんメリークリスマス☆,[telephone:-2]")),
        event(JUL7, 7, 7, 19,
              QStringLiteral(
                  "たなばたのおねがい♪,"
                  "ピルナは『らいねんもみんなで、いっしょにみんなでいられますように☆』ってかいたんだ♡")),
        event(MAR3, 3, 3, 12, QStringLiteral("きょうはひなまつり☆,ピルナ おうちにおひなさま かざったの☆")),
        event(MOM, 5, 1, 13,
              QStringLiteral("母の日だね♪,今日はピルナがおかあさんの代わりに,おうちのおてつだいをするんだ♪")),
        event(DAD, 6, 1, 13,
              QStringLiteral(u"きょうは父の日♪,ピルナはおとうさんに\u3000肩たたきしてあげたんだ☆")),
        event(OCT31, 10, 31, 19,
              QStringLiteral("ハッピーハロウィン☆,カボチャのお菓子をた～くさんやいたんだよ♪")),
        event(FEB14, 2, 14, 12,
              QStringLiteral("せかいがあまずっぱいドキドキでいっぱい♪,"
                             "みんなのきもちがたいせつなひとにつたわりますように♡")),
        event(MAR14, 3, 14, 12,
              QStringLiteral(
                  "きょうはホワイトデー♪,えへへきょうはナギオくんたちがパーティをひらいてくれるんだって！")),
    };
    return events;
}

// The extern declaration in the header gives this const external linkage; without it the name
// would be private to this file.
const QString BIRTHDAY_MESSAGE =
    QStringLiteral("【名前】さんおたんじょう日おめでとう☆,ふわふわケーキでおいわいだよ♡,"
                   "いつまでもピルナと仲よしのおともだちでいてね♪,[telephone:-3]");
// Has no ASCII comma, so it stays a single line.
const QString LAST_ACCESS_MESS = QStringLiteral("最近おはなししてないね。。ちょっぴり、さみしいな。。");

// A missing entry would still compile and leave an empty string at the end, while an eleventh
// would not compile. The number of lines varies: entry 0 has three, entry 1 has two.
const std::array<QString, 10> morning = {
    QStringLiteral("よくねむれた？,ピルナ今日ははやおきして,みんなに朝ごはんをつくったの♪"),
    QStringLiteral("おはよ～♪今日はおひさまでてるかな？,ペルネ村はとってもお天気がいいの♪"),
    QStringLiteral("【名前】さん、おはよ～♪,きょうもいっしょにがんばろうね☆"),
    QStringLiteral("朝ごはんはたべたかな？,ピルナはふわふわのパンケーキをやいたんだ♪"),
    QStringLiteral("まどをあけたら、ことりさんがうたってたよ♪,【名前】さんにもきこえるかな？"),
    QStringLiteral("おはよう☆,ねぼすけさんになってない？,ピルナがおこしにいっちゃうよ♪"),
    QStringLiteral("きょうはどこかにおでかけするの？,ピルナもいっしょについていきたいな♡"),
    QStringLiteral("朝のおさんぽってきもちいいね♪,ペルネ村のおはながさいてたの☆"),
    QStringLiteral("忘れものはなぁい？,ピルナとチェックしてみよ♪"),
    QStringLiteral("朝はね、じゅんび運動をするといいんだって♪,いっちに、さんし。。"),
};

const std::array<QString, 10> noon = {
    QStringLiteral("お昼はたべた？,ピルナのお昼ごはんはチーズがたっぷりはいったサンドイッチだよ♪"),
    QStringLiteral("おなかすいたね～,ピルナはおべんとうをもって、おかのうえにきたよ♪"),
    QStringLiteral("ごごもがんばろうね☆,ピルナもおうえんしてるよ♡"),
    QStringLiteral("【名前】さんのお昼ごはんはなぁに？,ピルナにも、おしえて？"),
    QStringLiteral("ひとやすみしてる？,あったかいおちゃをのむと、ほっとするね♪"),
    QStringLiteral("【名前】さん、おつかれさま♪,お昼からもむりしないでね☆"),
    QStringLiteral("ナギオくんとおにごっこしてたの♪,ちょっとつかれちゃった。。えへへ"),
    QStringLiteral("おひさまがぽかぽかで、ねむくなっちゃうね♪,ピルナ、ちょっとだけおひるねしようかな☆"),
    QStringLiteral("きょうは一日、ご本をよむんだ♪,どんなお話かな☆"),
    QStringLiteral("きょうは一日、ご本をよむんだ♪,どんなお話かな☆"),
};

// Entry 0 is a single line and the others are two, so a reader of these texts cannot count on a
// comma being there.
const std::array<QString, 10> everning = {
    QStringLiteral("もうお日さまはおやすみしちゃったね、きょうも一日お疲れさま♪"),
    QStringLiteral("【名前】さん、きょうも一日おつかれさま♪,ゆっくりやすんでね☆"),
    QStringLiteral("ばんごはんはなにたべたの？,ピルナはあったかいシチューだったよ♪"),
    QStringLiteral("夜って暗くて、ちょっぴりさみしい。。,そんなときはいつでもピルナにいってね♪"),
    QStringLiteral("おほしさまがキラキラしてるよ☆,【名前】さんのところからもみえるかな？"),
    QStringLiteral("きょうはどんな一日だった？,ピルナにおはなしきかせてほしいな♡"),
    QStringLiteral("夜はのんびりするじかんだね♪,ピルナはホットミルクをのんでるの☆"),
    QStringLiteral("あしたもいい日になりますように♪,おやすみなさい、【名前】さん♡"),
    QStringLiteral("ねるまえにストレッチするといいんだって♪,いっしょにの～びってしよ☆"),
    QStringLiteral("おふろに入ってると、歌いたくなっちゃうね☆,るんるん♪"),
};

} // namespace GreetingTables
