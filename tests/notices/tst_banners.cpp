// The banner panel against the local server on the manual clock: which slots the display
// windows let through, show-once campaigns over several starts, the very first launch, a picture
// that fails, and where a tap leads.
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/notices/BannerAPI.h"
#include "screens/notices/BannerChild.h"
#include "screens/notices/BannerPanelController.h"
#include "store/PrefKeys.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"
#include "ui/LoadingAnimation.h"

#include <QJsonArray>
#include <QTest>

namespace {

// A banner of the admin API's set: slot position, a content picture and where it leads.
QJsonObject banner(int position, const QString &picture = QString())
{
    return {{"position", QString::number(position)},
            {"picture", picture.isEmpty() ? QStringLiteral("banner_%1").arg(position) : picture},
            {"redirect", "Memo"},
            {"news_id", ""},
            {"url", ""}};
}

QJsonArray fourBanners()
{
    return {banner(1), banner(2), banner(3), banner(4)};
}

QJsonObject bannerSet(const QJsonArray &banners, int group = 1, const QString &justOnce = QStringLiteral("0"))
{
    return {{"banner", banners}, {"banner_group_id", group}, {"just_once", justOnce}};
}

} // namespace

class TestBanners : public QObject
{
    Q_OBJECT

    LocalServer server;
    std::unique_ptr<TestEngine> t;

    void useBanners(const QJsonObject &set)
    {
        const QJsonDocument answer = server.admin("PUT", QStringLiteral("/banners"), set);
        QVERIFY2(!answer.isNull() && !answer.object().value("error").toBool(true), answer.toJson());
    }
    // The panel of one start of the talk scene, its banners asked for.
    std::unique_ptr<BannerPanelController> startPanel()
    {
        auto panel = std::make_unique<BannerPanelController>();
        panel->componentComplete();
        return panel;
    }
    bool picturesArrive(BannerPanelController &panel, int count)
    {
        return pumpUntil(
            *t, [&] { return panel.child() == count; }, 15000);
    }
    // Lets answers in flight arrive; for what must not happen.
    void settle()
    {
        pumpUntil(
            *t, [] { return false; }, 700);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull());
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        t = std::make_unique<TestEngine>(options);
        t->services().requests().start();
    }
    void cleanup() { t.reset(); }

    // The clock stands at 2026-04-01 09:00; slot 2 carries the window.
    void displayWindow_data()
    {
        QTest::addColumn<QJsonValue>("begin"); // undefined: left out
        QTest::addColumn<QJsonValue>("end");
        QTest::addColumn<bool>("shown");
        const QJsonValue out(QJsonValue::Undefined);
        QTest::newRow("only begin") << QJsonValue("2026-03-01 00:00:00") << out << true;
        QTest::newRow("begins later, end null") << QJsonValue("2027-01-01 00:00:00") << QJsonValue() << true;
        QTest::newRow("only end, past") << out << QJsonValue("2026-03-31 09:00:00") << true;
        QTest::newRow("ended yesterday")
            << QJsonValue("2026-03-01 00:00:00") << QJsonValue("2026-03-31 09:00:00") << false;
        QTest::newRow("ends this second")
            << QJsonValue("2026-03-01 00:00:00") << QJsonValue("2026-04-01 09:00:00") << true;
        QTest::newRow("begins this second")
            << QJsonValue("2026-04-01 09:00:00") << QJsonValue("2026-04-02 00:00:00") << true;
        QTest::newRow("begins tomorrow")
            << QJsonValue("2026-04-02 00:00:00") << QJsonValue("2026-04-30 00:00:00") << false;
        QTest::newRow("not dates") << QJsonValue("soon") << QJsonValue("later") << false;
    }
    void displayWindow()
    {
        QFETCH(QJsonValue, begin);
        QFETCH(QJsonValue, end);
        QFETCH(bool, shown);
        QJsonObject windowed = banner(2);
        if (!begin.isUndefined())
            windowed.insert("begin_time", begin);
        if (!end.isUndefined())
            windowed.insert("end_time", end);
        useBanners(bannerSet({banner(1), windowed, banner(3), banner(4)}));
        const auto panel = startPanel();
        panel->OpeningEnded();
        QVERIFY(picturesArrive(*panel, shown ? 4 : 3));
        QCOMPARE(panel->banners().at(1)->shown(), shown);
        QCOMPARE(panel->banners().at(1)->picture().isEmpty(), !shown);
        QCOMPARE(panel->shown(), shown);
    }

    // A slot shows only the banner of its own position; a slot without a banner stays hidden.
    void slotsFollowPositions()
    {
        QJsonObject noPosition = banner(4);
        noPosition.remove("position");
        useBanners(bannerSet({banner(1), banner(3), banner(3), noPosition}));
        const auto panel = startPanel();
        panel->OpeningEnded();
        QVERIFY(picturesArrive(*panel, 2));
        settle();
        QList<bool> shown;
        for (const BannerChild *slot : panel->banners())
            shown.append(slot->shown());
        QCOMPARE(shown, (QList<bool>{true, false, true, false}));
        QVERIFY(!panel->shown());
    }

    // Group 7 shows at one start and not at the next; group 8 later shows once too. The panel
    // opens at whichever comes last, the fourth picture or the end of the opening.
    void showOncePerGroup()
    {
        Preferences &prefs = t->engine().preferences();
        useBanners(bannerSet(fourBanners(), 7, QStringLiteral("1")));
        {
            const auto panel = startPanel();
            panel->OpeningEnded();
            QVERIFY(picturesArrive(*panel, 4));
            QVERIFY(panel->shown());
            QCOMPARE(prefs.getInt(PrefKeys::Just1Banner), 7);
        }
        {
            const auto panel = startPanel();
            QVERIFY(picturesArrive(*panel, 4));
            panel->OpeningEnded();
            QVERIFY(!panel->shown());
        }
        useBanners(bannerSet(fourBanners(), 8, QStringLiteral("1")));
        for (const bool expected : {true, false}) {
            const auto panel = startPanel();
            QVERIFY(picturesArrive(*panel, 4));
            QVERIFY(!panel->shown());
            panel->OpeningEnded();
            QCOMPARE(panel->shown(), expected);
        }
        QCOMPARE(prefs.getInt(PrefKeys::Just1Banner), 8);
        // A campaign shown every time leaves the kept group alone.
        useBanners(bannerSet(fourBanners(), 9));
        const auto panel = startPanel();
        panel->OpeningEnded();
        QVERIFY(picturesArrive(*panel, 4));
        QVERIFY(panel->shown());
        QCOMPARE(prefs.getInt(PrefKeys::Just1Banner), 8);
    }

    // The talk's opening at the very first launch lets no panel show; at the next start it does.
    void theVeryFirstLaunchShowsNoPanel()
    {
        useBanners(bannerSet(fourBanners()));
        Preferences &prefs = t->engine().preferences();
        QVERIFY(!prefs.hasKey(PrefKeys::IsFirstTime));
        for (const bool expected : {false, true}) {
            LoadingAnimation opening;
            const auto panel = startPanel();
            connect(&opening, &LoadingAnimation::bannerReady, panel.get(),
                    &BannerPanelController::OpeningEnded);
            opening.EndAnimation();
            QVERIFY(picturesArrive(*panel, 4));
            QCOMPARE(panel->finished(), expected);
            QCOMPARE(panel->shown(), expected);
            QCOMPARE(prefs.getInt(PrefKeys::IsFirstTime), 1);
        }
    }

    // One picture that does not come keeps the panel away, without a word to the user.
    void aFailedPictureKeepsThePanelHidden()
    {
        useBanners(bannerSet({banner(1, QStringLiteral("no_such_banner")), banner(2), banner(3), banner(4)}));
        const auto panel = startPanel();
        panel->OpeningEnded();
        QVERIFY(picturesArrive(*panel, 3));
        settle();
        QCOMPARE(panel->child(), 3);
        QVERIFY(panel->banners().at(0)->picture().isEmpty());
        QVERIFY(!panel->shown());
    }

    // A failed, flagged or erroneous answer fills nothing.
    void unreadableAnswers_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("maintenance");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("read");
        const QString good = QStringLiteral(R"({"message":"","error":false,"data":{"banner":[]}})");
        QTest::newRow("good") << true << false << good << true;
        QTest::newRow("not completed") << false << false << good << false;
        QTest::newRow("maintenance flagged") << true << true << good << false;
        QTest::newRow("error") << true << false << QStringLiteral(R"({"error":true,"data":{"banner":[]}})")
                               << false;
        QTest::newRow("not JSON") << true << false << QStringLiteral("<html>") << false;
    }
    void unreadableAnswers()
    {
        QFETCH(bool, done);
        QFETCH(bool, maintenance);
        QFETCH(QString, body);
        QFETCH(bool, read);
        AppConfig::setMaintance(maintenance);
        QCOMPARE(BannerAPI::dataOf(done, body).has_value(), read);
        AppConfig::setMaintance(false);
    }

    // Where a tap leads: the browser only for a web address, the notices on the banner's notice,
    // the app's own screens over the talk, and nothing else. Every tap is reported.
    void redirects_data()
    {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("scene");   // the scene opened over the talk, or ""
        QTest::addColumn<QString>("browsed"); // the address the browser got, or ""
        QTest::newRow("notice") << "Oshirase"
                                << ""
                                << "Osirase"
                                << "";
        QTest::newRow("memo") << "Memo"
                              << ""
                              << "Memo"
                              << "";
        QTest::newRow("title") << "Title"
                               << ""
                               << ""
                               << "";
        QTest::newRow("the talk again") << "MainTalk"
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("a path") << "../x"
                                << ""
                                << ""
                                << "";
        QTest::newRow("empty") << ""
                               << "https://a.jp/"
                               << ""
                               << "";
        QTest::newRow("browser") << "Browser"
                                 << "https://a.jp/help?x=1"
                                 << ""
                                 << "https://a.jp/help?x=1";
        QTest::newRow("browser, script") << "Browser"
                                         << "javascript:alert(1)"
                                         << ""
                                         << "";
        QTest::newRow("browser, file") << "Browser"
                                       << "file:///etc/passwd"
                                       << ""
                                       << "";
    }
    void redirects()
    {
        QFETCH(QString, redirect);
        QFETCH(QString, url);
        QFETCH(QString, scene);
        QFETCH(QString, browsed);
        QStringList opened;
        connect(&t->engine().scenes(), &Scenes::sceneLoading, this,
                [&](const QString &name) { opened.append(name); });
        BannerChild slot(QStringLiteral("Banner3"), nullptr);
        slot.GetData(url, QString(), redirect, QStringLiteral("12"));
        slot.BannerClick();
        QCOMPARE(opened, scene.isEmpty() ? QStringList() : QStringList{scene});
        QCOMPARE(t->devices().browser->opened,
                 browsed.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(browsed)});
        QCOMPARE(DataManager::Instance()->openNewsId,
                 redirect == "Oshirase" ? QStringLiteral("12") : QString());
        // Reported, with the slot's name.
        QStringList clicked;
        for (const FakeAnalytics::Event &event : t->devices().analytics->events)
            if (event.name == AppConfig::EVENT_CLICK_BANNER)
                clicked.append(event.parameters.value("name").toString());
        QCOMPARE(clicked, QStringList{QStringLiteral("Banner3")});
        // A second tap before the screen covers the panel opens no second one.
        slot.BannerClick();
        QCOMPARE(opened.size(), scene.isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
