// The notice count and the in-app page's rules: addresses, margins, headers and the page's
// messages, on the manual clock with the fake browser.
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "screens/notices/InAppWeb.h"
#include "screens/notices/NoticeAPI.h"
#include "screens/notices/OsiraseController.h"
#include "screens/notices/SampleWebView.h"
#include "tests/support/TestEngine.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks the notice count and the in-app page by calling their classes directly. A test with a
// matching _data slot runs once per row of its table. Tests that show a page first make a
// TestEngine, then drive the page with showUrl, handleMessage or loadingChanged and read back its
// state, its signals and what the engine's fake devices recorded. The headers are reached through
// static calls and outlast a single test, so the tests that look at them empty them at the end.
class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void unreadCount_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("seen"); // -1: never opened
        QTest::addColumn<bool>("answered");
        // Compared only in rows with an answer; the 0 of the others is a filler.
        QTest::addColumn<int>("unread");
        const QString three = QStringLiteral(R"({"message":"","error":false,"data":{"total_news":3}})");
        QTest::newRow("first start, 3 published") << three << -1 << true << 3;
        QTest::newRow("seen the 3") << three << 3 << true << 0;
        // The total may come as a string too. The difference is not held at zero: 2 published less
        // 3 seen is -1.
        QTest::newRow("one withdrawn")
            << QStringLiteral(R"({"error":false,"data":{"total_news":"2"}})") << 3 << true << -1;
        QTest::newRow("error") << QStringLiteral(R"({"error":true,"data":{"total_news":3}})") << -1 << false
                               << 0;
        QTest::newRow("no total") << QStringLiteral(R"({"error":false,"data":{}})") << -1 << false << 0;
        // 4294967296 is 2 to the 32nd. Cut to 32 bits it would become 0 and pass for a real count,
        // so it has to be refused as no answer.
        QTest::newRow("past 32 bits")
            << QStringLiteral(R"({"error":false,"data":{"total_news":4294967296}})") << -1 << false << 0;
        QTest::newRow("not JSON") << QStringLiteral("<html>") << -1 << false << 0;
    }
    void unreadCount()
    {
        QFETCH(QString, body);
        QFETCH(int, seen);
        QFETCH(bool, answered);
        QFETCH(int, unread);
        const std::optional<int> total = NoticeAPI::totalOf(true, body);
        QCOMPARE(total.has_value(), answered);
        // A negative seen becomes nullopt, and then the whole total is unread; otherwise it is
        // total less seen, so 3 and 3 give 0.
        if (answered)
            QCOMPARE(NoticeAPI::unread(*total, seen < 0 ? std::nullopt : std::optional<int>(seen)), unread);
        // A request that did not complete is never read.
        QVERIFY(!NoticeAPI::totalOf(false, body));
    }

    void addressesAndMargins()
    {
        // Spaces are encoded in the path as well as in the query, while the ? and = that divide
        // the address stay as they are.
        QCOMPARE(SampleWebView::loadable(QStringLiteral("https://a.jp/html/a b.php?q=x y")).toEncoded(),
                 QByteArray("https://a.jp/html/a%20b.php?q=x%20y"));
        // Equal sizes give 50. With 844 and 797 the difference is 47, and 23 is its half without
        // the fraction.
        QCOMPARE(SampleWebView::marginFor(640, 640), 50);
        QCOMPARE(SampleWebView::marginFor(844, 797), 23);
        QCOMPARE(OsiraseController::newsAddress(QString()), AppConfig::servers().URL_NEWS);
        // The id is joined on with &news=, so its own & must become %26; left plain, 7&x would end
        // the value at 7 and begin another parameter.
        QCOMPARE(OsiraseController::newsAddress(QStringLiteral("7&x")),
                 AppConfig::servers().URL_NEWS + QStringLiteral("&news=7%26x"));
    }

    void pageMessagesFromAddresses_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::newRow("close") << QUrl(QStringLiteral("lumora:close")) << QStringLiteral("close");
        // The whole message after the scheme is encoded, its ? and = included, and must come back
        // decoded.
        QTest::newRow("browser, encoded")
            << QUrl(QStringLiteral("lumora:browser%3Furl%3Dhttps%3A%2F%2Fx.jp%2Fa%20b"))
            << QStringLiteral("browser?url=https://x.jp/a b");
        // Only the scheme makes an address a message; the same text inside the path of a web page
        // does not count.
        QTest::newRow("a web page") << QUrl(QStringLiteral("https://x.jp/lumora:close")) << QString();
    }
    void pageMessagesFromAddresses()
    {
        QFETCH(QUrl, address);
        QFETCH(QString, message);
        // No message and an empty message both compare as the empty string here.
        QCOMPARE(InAppWeb::messageOf(address).value_or(QString()), message);
    }

    void headersGoOnlyToTheOperatorsServer()
    {
        const InAppWeb::Headers headers{{"Uuid", "u-1"}, {"Username", "44GK"}};
        InAppWeb::setHeaders(QUrl(QStringLiteral("https://127.0.0.1:3001")), headers);
        QCOMPARE(InAppWeb::headersFor(QUrl(QStringLiteral("https://127.0.0.1:3001/html/news.php?os=0"))),
                 headers);
        // Scheme, host and port must all match the address given to setHeaders. The next three
        // differ from it in port, in scheme and in host; the path and query above made no
        // difference.
        QVERIFY(InAppWeb::headersFor(QUrl(QStringLiteral("https://127.0.0.1:4000/html/news.php"))).isEmpty());
        QVERIFY(InAppWeb::headersFor(QUrl(QStringLiteral("http://127.0.0.1:3001/html/news.php"))).isEmpty());
        QVERIFY(InAppWeb::headersFor(QUrl(QStringLiteral("https://example.jp/"))).isEmpty());
        InAppWeb::setHeaders({}, {});
    }

    // The contact record is sent with every page once it is built; before it, nothing.
    void showingAPageTakesTheContactRecord()
    {
        // Declared before the page, so it is destroyed after it.
        TestEngine t;
        SampleWebView page;
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/help2.5.php?os=0"));
        QVERIFY(InAppWeb::headersFor(page.address()).isEmpty());
        t.services().state().headerWebView = {{QStringLiteral("uuid"), QStringLiteral("u-1")},
                                              {QStringLiteral("user_name"), QString()},
                                              {QStringLiteral("storage"), QStringLiteral("2048")}};
        // Shown again because the record is taken up when a page is shown, not when the state
        // changes.
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/terms-of-use.php?os=0"));
        const InAppWeb::Headers sent = InAppWeb::headersFor(page.address());
        // The count is fixed: all seven go out though the record holds only three fields, and the
        // empty user name is still sent, as an empty value.
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent.first(), (QPair<QByteArray, QByteArray>("Uuid", "u-1")));
        QCOMPARE(sent.at(1), (QPair<QByteArray, QByteArray>("Username", "")));
        QCOMPARE(sent.last(), (QPair<QByteArray, QByteArray>("Storage", "2048")));
        InAppWeb::setHeaders({}, {});
    }

    void closeReturnsTheHostOnceThenStays()
    {
        TestEngine t;
        SampleWebView page;
        QSignalSpy closed(&page, &SampleWebView::closed);
        // The value the first close must hand back through the closed signal.
        page.setState(1);
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/backup.php?os=0"));
        QVERIFY(page.isOpen() && page.grayShown());
        QCOMPARE(page.topMargin(), 50);
        page.handleMessage(QStringLiteral("finish"));
        QVERIFY(!page.grayShown());
        page.handleMessage(QStringLiteral("close"));
        QVERIFY(!page.isOpen());
        // Closing a closed page still signals, but with 0, since the first close used up the state
        // of 1.
        page.handleMessage(QStringLiteral("close"));
        QCOMPARE(closed.size(), 2);
        QCOMPARE(closed.at(0).first().toInt(), 1);
        QCOMPARE(closed.at(1).first().toInt(), 0);
    }

    void browserLinksLeaveThePageOpen_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<QUrl>>("opened");
        // Everything after the first url= belongs to the address, its own ? and = included.
        QTest::newRow("https") << QStringLiteral("browser?url=https://x.jp/a?b=1")
                               << QList<QUrl>{QUrl(QStringLiteral("https://x.jp/a?b=1"))};
        QTest::newRow("http") << QStringLiteral("browser?url=http://x.jp/")
                              << QList<QUrl>{QUrl(QStringLiteral("http://x.jp/"))};
        QTest::newRow("javascript refused")
            << QStringLiteral("browser?url=javascript:alert(1)") << QList<QUrl>{};
        QTest::newRow("file refused") << QStringLiteral("browser?url=file:///etc/passwd") << QList<QUrl>{};
    }
    void browserLinksLeaveThePageOpen()
    {
        QFETCH(QString, message);
        QFETCH(QList<QUrl>, opened);
        TestEngine t;
        SampleWebView page;
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/news.php?os=0"));
        page.handleMessage(message);
        QCOMPARE(t.devices().browser->opened, opened);
        QVERIFY(page.isOpen());
        // The event is recorded in every row, so also when the address is refused.
        QCOMPARE(t.devices().analytics->names(), QStringList{QStringLiteral("onClick_item_oshirase")});
    }

    void aJavascriptAddressIsNeverLoaded()
    {
        TestEngine t;
        SampleWebView page;
        page.showUrl(QStringLiteral("javascript:alert(1)"));
        QVERIFY(!page.isOpen());
        QVERIFY(page.address().isEmpty());
        // The refused address must not reach the device's browser by another way either.
        QVERIFY(t.devices().browser->opened.isEmpty());
    }

    // A page of the app's own is copied beside its picture and script and loaded from the copy;
    // a name that reaches elsewhere is refused.
    void appPagesLoadFromTheirCopy_data()
    {
        QTest::addColumn<QString>("name");
        // What the data folder holds after: nothing when the page is refused.
        QTest::addColumn<QStringList>("copied");
        // In name order, as entryList sorts by default. The guide.css made below is missing on
        // purpose: it lies beside the page but is not copied.
        const QStringList guide{"guide.html", "guide.js", "guide.png"};
        QTest::newRow("with its picture and script") << "guide.html" << guide;
        QTest::newRow("a name with a space") << "old guide.html" << QStringList{"old guide.html"};
        QTest::newRow("out of the folder") << "../guide.html" << QStringList();
        // This file does exist in the assets, as does guide.js in the next row, so both are
        // refused for their names and not because nothing was found.
        QTest::newRow("into a folder") << "sub/guide.html" << QStringList();
        QTest::newRow("not a page") << "guide.js" << QStringList();
        QTest::newRow("not shipped") << "missing.html" << QStringList();
    }
    void appPagesLoadFromTheirCopy()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, copied);
        QTemporaryDir assets, data;
        // Opening a file for writing does not create its folder, so sub must be there before the
        // loop.
        QDir(assets.path()).mkdir(QStringLiteral("sub"));
        for (const char *file :
             {"guide.html", "guide.png", "guide.js", "guide.css", "old guide.html", "sub/guide.html"}) {
            QFile out(assets.filePath(QLatin1String(file)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Each file holds its own name, which lets the last check tell which file was copied.
            // It is closed, and so fully written, when out leaves the loop body.
            out.write(file);
        }
        const QUrl copy = SampleWebView::localCopy(name, assets.path(), data.path());
        QCOMPARE(QDir(data.path()).entryList(QDir::Files), copied);
        if (copied.isEmpty()) {
            QVERIFY(copy.isEmpty());
            return;
        }
        // A name with a space must be encoded in the address: old guide.html ends it as
        // old%20guide.html.
        QVERIFY(copy.toEncoded().endsWith(QUrl::toPercentEncoding(name)));
        QFile page(copy.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), name.toUtf8());
    }

    // A page that never says "finish" (one not of the operator's) is uncovered when its load
    // ends, well or not; a load that only starts keeps the curtain.
    void theEndOfALoadLiftsTheCurtain_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("covered");
        QTest::newRow("started") << 0 << true;
        QTest::newRow("loaded") << 2 << false;
        QTest::newRow("failed") << 3 << false;
    }
    void theEndOfALoadLiftsTheCurtain()
    {
        QFETCH(int, status);
        QFETCH(bool, covered);
        TestEngine t;
        SampleWebView page;
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/lumora.php"));
        QVERIFY(page.grayShown());
        // The load's report is handed in directly, with the status numbers named by the rows.
        page.loadingChanged(page.address(), status, QString());
        QCOMPARE(page.grayShown(), covered);
        // Even a failed load only lifts the curtain; the page is not closed.
        QVERIFY(page.isOpen());
    }

    void thePagesOwnPopupCurtain()
    {
        TestEngine t;
        SampleWebView page;
        page.showUrl(QStringLiteral("https://127.0.0.1:3001/html/contact.php?os=0"));
        // Either message ends the popup, and the second round also shows that the curtain can come
        // back after it has gone.
        for (const char *ending : {"end", "click"}) {
            page.handleMessage(QStringLiteral("start"));
            QVERIFY(page.popupShown());
            page.handleMessage(QLatin1String(ending));
            // The curtain goes with a delay: still there 0.15 seconds after the ending message,
            // gone by 0.25.
            t.advance(0.15);
            QVERIFY(page.popupShown());
            t.advance(0.1);
            QVERIFY(!page.popupShown());
        }
        // Messages that are no command, such as the user agent, change nothing.
        page.handleMessage(QStringLiteral("ua=Mozilla/5.0"));
        // The gray cover is separate from the popup curtain: neither finish nor the end of a load
        // has come, so it still stands after both rounds.
        QVERIFY(page.isOpen() && page.grayShown() && !page.popupShown());
    }
};

// The class is declared in a .cpp file, so its moc code has to be included here, after the class,
// for its slots to be found and run.
QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
