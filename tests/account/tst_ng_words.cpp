// The forbidden words: what an answer gives, and the list a profile screen's data receives from
// the local server.
#include "account/profile/NGWordAPI.h"
#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "store/profile/ProfileDataManager.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <QTest>

// One server serves the whole class, while each test makes its own engine and so its own settings.
class TestNgWords : public QObject
{
    Q_OBJECT

    LocalServer server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void answers_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("taken");
        const QStringList two{QStringLiteral("ばか"), QStringLiteral("あほ")};
        // The words arrive as one string inside the array, joined by a bar: "ばか|あほ" gives two
        // entries.
        QTest::newRow("list") << true << R"({"error":false,"data":{"ng_words":["ばか|あほ"]}})" << two
                              << true;
        QTest::newRow("empty parts dropped")
            << true << R"({"error":false,"data":{"ng_words":["|ばか||あほ|"]}})" << two << true;
        QTest::newRow("error") << true << R"({"error":true,"data":{"ng_words":["ばか"]}})" << QStringList()
                               << false;
        // The body is a good one, so only the failed request can be the reason for giving nothing.
        QTest::newRow("failed request")
            << false << R"({"error":false,"data":{"ng_words":["ばか"]}})" << QStringList() << false;
        QTest::newRow("no list") << true << R"({"error":false,"data":{}})" << QStringList() << false;
        QTest::newRow("not text") << true << R"({"error":false,"data":{"ng_words":[12]}})" << QStringList()
                                  << false;
        QTest::newRow("not JSON") << true << "<html>" << QStringList() << false;
    }
    void answers()
    {
        QFETCH(bool, done);
        QFETCH(QString, body);
        QFETCH(QStringList, words);
        QFETCH(bool, taken);
        TestEngine t;
        // An empty optional means the answer was not usable, which is different from a usable
        // answer with an empty list.
        const std::optional<QStringList> got = NGWordAPI::wordsOf(done, body);
        QCOMPARE(got.has_value(), taken);
        if (taken)
            QCOMPARE(*got, words);
    }

    // A flagged maintenance keeps the list the data had.
    void maintenanceKeepsTheList()
    {
        TestEngine t;
        AppConfig::setMaintance(true);
        // The same body would be accepted without the flag. Getting no value leaves the caller
        // nothing to replace its list with.
        QVERIFY(!NGWordAPI::wordsOf(true, R"({"error":false,"data":{"ng_words":["ばか"]}})"));
    }

    // The words reach the data, and its name check then refuses a name that holds one.
    void theServersListReachesTheProfile()
    {
        TestEngine::Options options;
        // The address has to be in the options before the engine is built from them.
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        TestEngine t(options);
        t.services().requests().start();
        ProfileDataManager profile;
        NGWordAPI words;
        words.setDataManager(&profile);
        // With no words yet the name passes, so the later refusal must come from the server's
        // list.
        QVERIFY(!profile.checkNG(QStringLiteral("ばかやろう")));
        words.GetAllNGWords();
        // The answer arrives asynchronously; this runs the event loop until the list fills, for at
        // most 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!profile.NG_words.isEmpty(), 10000);
        QVERIFY(profile.NG_words.contains(QStringLiteral("ばか")));
        // checkNG() also finds a word inside a longer name, whereas Save() on the first-run page
        // refuses exact entries only.
        QVERIFY(profile.checkNG(QStringLiteral("ばかやろう")));
        QVERIFY(!profile.checkNG(QStringLiteral("みき")));
    }
};

QTEST_MAIN(TestNgWords)
#include "tst_ng_words.moc"
