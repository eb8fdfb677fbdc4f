// The account service against the local operator server: the registration at start, the
// take-over of another device's account, the profile and record posts and the advertising ids.
#include "account/DirectFormPost.h"
#include "account/TUserAdAPI.h"
#include "account/TUserAPI.h"
#include "assets/catalogue/Chara.h"
#include "assets/catalogue/CharaAPI.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "net/tls/TlsTrust.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogWatch.h"
#include "ui/ErrorPopUpManager.h"

#include <QNetworkReply>

#include <QJsonArray>

using Fields = QList<QPair<QString, QString>>;

namespace {

// One profile or record post, what it is called with, and the form the server must receive
// ("$uuid", "$user" and "$version" stand for this device's values).
struct Post
{
    const char *name;
    std::function<void(TUserAPI &, Me &, TUserAPI::CallBackUserUpdate)> call;
    // Order and repeated names both count, because the form is compared as a list of pairs and not
    // as a map.
    Fields form;
    // Asked after the callback has come, to show that the posted or answered values have reached
    // Me.
    std::function<bool(Me &)> applied;
};

// The table is built once and keeps its order, so the index that posts_data() hands out leads
// posts() to the same entry.
const QList<Post> &postTable()
{
    static const QList<Post> all = {
        {"UserUpdateFood",
         [](TUserAPI &api, Me &, auto done) { api.UserUpdateFood(QStringLiteral("カレー"), done); },
         {{"device_token", ""},
          {"uuid", "$uuid"},
          {"user_id", "$user"},
          {"is_ios", "0"},
          {"app_version", "$version"},
          {"food", "カレー"}},
         [](Me &me) { return me.getFood() == QStringLiteral("カレー"); }},
        {"UserUpdateName",
         [](TUserAPI &api, Me &, auto done) {
             api.UserUpdateName(QStringLiteral("山田"), QStringLiteral("花子"), done);
         },
         {{"device_token", ""},
          {"uuid", "$uuid"},
          {"user_id", "$user"},
          {"is_ios", "0"},
          {"app_version", "$version"},
          {"last_name", "山田"},
          {"first_name", "花子"}},
         [](Me &me) {
             return me.getLastName() == QStringLiteral("山田") && me.getFirstName() == QStringLiteral("花子");
         }},
        {"UserUpdateBirthDay",
         [](TUserAPI &api, Me &, auto done) {
             api.UserUpdateBirthDay(QStringLiteral("4"), QStringLiteral("1"), done);
         },
         {{"device_token", ""},
          {"uuid", "$uuid"},
          {"user_id", "$user"},
          {"is_ios", "0"},
          {"app_version", "$version"},
          {"birth_m", "4"},
          {"birth_d", "1"}},
         [](Me &me) {
             return me.getBirthM() == QStringLiteral("4") && me.getBirthD() == QStringLiteral("1");
         }},
        {"UserUpdate with token",
         [](TUserAPI &api, Me &me, auto done) {
             // The expected form holds device_token and is_ios twice: the common fields come first
             // with is_ios "0", then the call's own arguments follow with "1". Both copies must
             // arrive, each in its place.
             api.UserUpdate(me.getUuId(), me.getUserId(), QStringLiteral("tok-9"), QStringLiteral("1"), done);
         },
         {{"device_token", "tok-9"},
          {"uuid", "$uuid"},
          {"user_id", "$user"},
          {"device_token", "tok-9"},
          {"is_ios", "0"},
          {"device_name", "Test"},
          {"entry_date", "now"},
          {"is_ios", "1"},
          {"app_version", "$version"},
          {"is_push", "1"}},
         [](Me &me) { return me.getDeviceToken() == QStringLiteral("tok-9"); }},
        {"UserGet",
         [](TUserAPI &api, Me &me, auto done) { api.UserGet(me.getUuId(), done); },
         {{"device_token", ""}, {"uuid", "$uuid"}, {"is_ios", "0"}, {"app_version", "$version"}},
         [](Me &me) { return !me.getUserId().isEmpty(); }},
        {"TutoFinish",
         [](TUserAPI &api, Me &, auto done) {
             // This form and the next carry no device_token, is_ios or app_version, unlike the
             // profile posts above.
             api.TutoFinish(QStringLiteral("1"), QStringLiteral("4"), done);
         },
         {{"uuid", "$uuid"}, {"chara_id", "1"}, {"is_tutofinish", "4"}},
         [](Me &me) { return me.getIsTutoFinish() == QStringLiteral("4"); }},
        {"ChangeCharaId",
         [](TUserAPI &api, Me &, auto done) { api.ChangeCharaId(QStringLiteral("1"), done); },
         {{"uuid", "$uuid"}, {"chara_id", "1"}},
         [](Me &me) { return !me.getUserId().isEmpty(); }},
    };
    return all;
}

// Turns the server's array of [name, value] arrays into ordered pairs, keeping repeated names. A
// value that is not a string becomes an empty one, and anything other than an array gives an empty
// list.
Fields pairsOf(const QJsonValue &value)
{
    Fields out;
    for (const QJsonValue &pair : value.toArray())
        out.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return out;
}

} // namespace

// Each test, and each data row, runs in a new TestEngine against one server process shared by the
// whole class. Tests that need a canned answer or the raw requests start a peer of their own and
// point a further run at it. The usual course is to save preferences, call startMe(), wait for
// registered(), run an operation through outcome(), and then compare Me with what the server
// recorded.
class AccountTest : public QObject
{
    Q_OBJECT

private:
    // Outlives the single tests; init() clears its data, and cleanup() starts it again if a test
    // has stopped it.
    LocalServer server;
    // The run under test. The helpers reach its services through this pointer, so a test must not
    // keep objects of an earlier run across newRun().
    std::unique_ptr<TestEngine> t;

    enum class Requests
    {
        Started,
        NotYet
    };
    // A fresh run whose services reach the given API host, with the popups, the sounds and the
    // state holder started, and the request layer unless it is to come later.
    void newRun(const QString &apiHost, Requests requests = Requests::Started)
    {
        // The old engine has to go first: assigning the new one directly would build it while the
        // old one was still alive.
        t.reset();
        TestEngine::Options options;
        // The host must be in the options before the engine is built from them.
        options.servers.DOMAIN = apiHost;
        t = std::make_unique<TestEngine>(options);
        t->services().popups().start();
        t->services().effects().start();
        t->services().state().start();
        if (requests == Requests::Started)
            t->services().requests().start();
    }
    // A fresh run whose every request gets the same answer from a local peer.
    void answerEverythingWith(NodeProcess &peer, const QByteArray &answer)
    {
        // The peer serves TLS with the certificate and key from the source tree's certs directory.
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QVERIFY(peer.start(QStringLiteral("tests/net/http-peer.js"),
                           {QStringLiteral("--cert"), certs + QStringLiteral("server.pem"),
                            QStringLiteral("--key"), certs + QStringLiteral("server.key")}));
        // The host is made to end inside a query, so whatever path a request appends falls into
        // the path parameter and each request reaches /answer. For example, "/api/2/data/data.php"
        // arrives as "/answer?body=...&path=/api/2/data/data.php". The body is percent-encoded
        // because a bare "&" or "#" in it would cut the query short.
        newRun(QStringLiteral("127.0.0.1:") + peer.readyWords().value(0) + QStringLiteral("/answer?body=") +
               QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(answer))) +
               QStringLiteral("&path="));
    }
    QString serverHost() const { return QStringLiteral("127.0.0.1:%1").arg(server.apiPort()); }
    // Starting the identity also sends the registration. Preferences it should begin with, such as
    // a uuid or a push token, must therefore be saved before this call.
    Me *startMe()
    {
        t->services().me().start();
        return Me::Instance();
    }
    // Needs startMe() first. The cast gives null if the object Me holds is not a TUserAPI.
    TUserAPI *account() { return qobject_cast<TUserAPI *>(Me::Instance()->tUser.data()); }
    // Takes a non-empty user id as the sign that the registration answer has been read, and gives
    // up after 8 seconds.
    bool registered()
    {
        return pumpUntil(
            *t, [] { return !Me::Instance()->getUserId().isEmpty(); }, 8000);
    }

    // Looks a device up in the server's own list and returns its whole entry: the record, the
    // registration fields and the forms posted later. An unknown uuid gives an empty object, whose
    // lookups yield empty values.
    QJsonObject user(const QString &uuid)
    {
        for (const QJsonValue &entry :
             server.admin("GET", QStringLiteral("/users")).object().value(QLatin1String("data")).toArray()) {
            if (entry.toObject()
                    .value(QLatin1String("record"))
                    .toObject()
                    .value(QLatin1String("uuid"))
                    .toString() == uuid)
                return entry.toObject();
        }
        return {};
    }
    // Posts a form the way another device would, and waits for the answer.
    QString postAsAnotherDevice(const QString &path, const FormFields &form)
    {
        // Posts directly instead of through Me, so the form carries only the fields given here and
        // this device's identity plays no part.
        DirectFormPost post;
        QString answer;
        bool done = false;
        // The success flag and the error text are ignored; callers get the body alone, which stays
        // empty if no answer comes in time.
        post.post(server.serverRoot() + path, form, [&](bool, const QString &, const QString &body) {
            answer = body;
            done = true;
        });
        pumpUntil(*t, [&] { return done; });
        return answer;
    }
    // Runs one callback-reporting operation; -1 when no callback came.
    int outcome(const std::function<void(TUserAPI::CallBackUserUpdate)> &operation)
    {
        int result = -1;
        int calls = 0;
        operation([&](bool isSuccess) {
            result = isSuccess ? 1 : 0;
            ++calls;
        });
        pumpUntil(
            *t, [&] { return calls > 0; }, 8000);
        // Keeps the event loop running a little longer, so that a second callback following the
        // first is counted too.
        pumpFor(*t, 50);
        // A repeated callback gives -2, which no test expects, so reporting twice fails the
        // comparison just as silence does.
        return calls > 1 ? -2 : result;
    }

private slots:
    // Runs once before the tests; if the server does not start, Qt Test runs none of them.
    void initTestCase() { QVERIFY(server.start()); }

    void init()
    {
        // Clearing the users also restarts the numbering of user ids, which the row expecting id 7
        // after six other devices relies on.
        server.admin("POST", QStringLiteral("/reset"));
        // The host is read anew each time, so a server restarted by cleanup() is reached on
        // whatever port it has now.
        newRun(serverHost());
    }

    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test as well, so maintenance switched on by one
        // test does not carry over into the next.
        server.admin("DELETE", QStringLiteral("/maintenance"));
        t.reset();
        // failedTransferCallsBackFalse() stops the server on purpose; the tests after it need it
        // running.
        if (!server.isRunning())
            QVERIFY(server.start());
    }

    void registersAtStart_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("devicesBefore");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("topics");

        // Without a stored token the form has no device_token field at all, rather than an empty
        // one, and no topic is subscribed.
        QTest::newRow("first start without a push token") << QString() << 0
                                                          << Fields{{"uuid", "$uuid"},
                                                                    {"device_name", "test-device"},
                                                                    {"app_version", "$version"},
                                                                    {"is_ios", "0"},
                                                                    {"entry_date", "now"}}
                                                          << QStringList();
        // Six devices register first, so this one becomes user 7. The token also adds device_token
        // as the second field of the form.
        QTest::newRow("with a token, user id 7 listens to group 3")
            << QStringLiteral("tok-7") << 6
            << Fields{{"uuid", "$uuid"},           {"device_token", "tok-7"}, {"device_name", "test-device"},
                      {"app_version", "$version"}, {"is_ios", "0"},           {"entry_date", "now"}}
            << QStringList{QStringLiteral("group_id3"), QStringLiteral("group_test")};
    }

    void registersAtStart()
    {
        QFETCH(QString, token);
        QFETCH(int, devicesBefore);
        QFETCH(Fields, fields);
        QFETCH(QStringList, topics);

        // Each of these posts registers a new uuid and so uses up one user id before this device
        // asks for its own.
        for (int i = 0; i < devicesBefore; ++i) {
            FormFields other;
            other.add(QStringLiteral("uuid"), QStringLiteral("other-%1").arg(i));
            postAsAnotherDevice(AppConfig::API_USER, other);
        }
        // Saved before startMe(), because the registration sent at start is what has to carry the
        // token.
        if (!token.isEmpty())
            DataSave::SaveDataWithTypeString(PrefKeys::DeviceToken, token);
        Me *me = startMe();
        QVERIFY(me);
        QVERIFY(registered());

        const QJsonObject entry = user(me->getUuId());
        Fields expected;
        // The placeholders can be filled only now, since the uuid is not known until Me has
        // started.
        for (const auto &[name, value] : fields)
            expected.append({name, value == QLatin1String("$uuid")      ? me->getUuId()
                                   : value == QLatin1String("$version") ? AppConfig::GetVersion()
                                                                        : value});
        // Compares names, values and order at once; a missing, extra or moved field fails.
        QCOMPARE(pairsOf(entry.value(QLatin1String("registration_fields"))), expected);
        QCOMPARE(me->getUserId(),
                 entry.value(QLatin1String("record")).toObject().value(QLatin1String("user_id")).toString());
        // The user id must be in the saved data too, not only in the running Me.
        QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::UserId), me->getUserId());
        QCOMPARE(t->devices().pushService->subscribed, topics);
    }

    // Started together, the services send the status request and the registration, each once
    // (in that order; two connections may reach the server the other way round).
    void theServicesStartWithTheStatusRequestAndTheRegistration()
    {
        // A peer is used instead of the shared server because it lists the requests it has
        // received under /requests.
        NodeProcess peer;
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QVERIFY(peer.start(QStringLiteral("tests/net/http-peer.js"),
                           {QStringLiteral("--cert"), certs + QStringLiteral("server.pem"),
                            QStringLiteral("--key"), certs + QStringLiteral("server.key")}));
        const QString peerHost = QStringLiteral("127.0.0.1:") + peer.readyWords().value(0);
        // Drops the run that init() made, so only the engine built below talks to the peer.
        t.reset();
        TestEngine::Options options;
        options.servers.DOMAIN = peerHost;
        t = std::make_unique<TestEngine>(options);
        // Starts the services as a whole, where newRun() starts only a chosen few.
        t->services().start();

        // A network manager of the test's own asks the peer for its list, so the question does not
        // pass through the app's request layer.
        QNetworkAccessManager network;
        QStringList paths;
        const auto count = [&paths](const char *path) { return paths.filter(QLatin1String(path)).size(); };
        QVERIFY(pumpUntil(*t, [&] {
            QNetworkRequest request(
                QUrl(QStringLiteral("https://") + peerHost + QStringLiteral("/requests")));
            // Being outside that layer, the request has to be given the TLS configuration that
            // accepts the peer's certificate.
            request.setSslConfiguration(TlsTrust::configuration());
            QNetworkReply *reply = network.get(request);
            // The condition must return its result at once, so it waits for the reply here by
            // processing events in slices of up to 10 ms.
            while (!reply->isFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // The peer returns its whole list each time; without clearing, a second poll would
            // count earlier requests twice.
            paths.clear();
            for (const QJsonValue &seen : QJsonDocument::fromJson(reply->readAll()).array())
                paths.append(seen.toObject().value(QLatin1String("url")).toString());
            reply->deleteLater();
            return count("maintenance/status.php") > 0 && count("user/user.php") > 0;
        }));
        pumpFor(*t, 200);
        QCOMPARE(count("maintenance/status.php"), 1);
        QCOMPARE(count("user/user.php"), 1);
    }

    // The registration answer decides the identity: another uuid replaces this device's, a
    // record without one leaves it as it was.
    void registrationAnswerTakesTheIdentity_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("userId");
        QTest::newRow("another uuid")
            << QByteArray(R"({"uuid":"server-side","user_id":"48","device_token":""})") << "server-side"
            << "48";
        // Without a usable uuid the record is dropped as a whole: its user id "48" is not taken
        // either, so the expected id is empty. A numeric uuid, as in the next row, is treated the
        // same way.
        QTest::newRow("no uuid") << QByteArray(R"({"user_id":"48"})") << "this-device"
                                 << "";
        QTest::newRow("uuid not text") << QByteArray(R"({"uuid":7,"user_id":"48"})") << "this-device"
                                       << "";
    }

    void registrationAnswerTakesTheIdentity()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, uuid);
        QFETCH(QString, userId);

        NodeProcess peer;
        // Wraps the record as the single entry of data.user, where the registration answer carries
        // it.
        answerEverythingWith(peer, R"({"message":"","error":false,"data":{"user":[)" + record + "]}}");
        // Has to come after answerEverythingWith(), which replaces the engine and with it the
        // preferences being written to.
        DataSave::SaveDataWithTypeString(PrefKeys::Uuid, QStringLiteral("this-device"));
        // The answer has been read once the identity has changed or the app has said it kept it.
        const LogWatch kept(QStringLiteral("the identity is kept"));
        // The log watch is already in place here, so a message written while the answer is read
        // cannot be missed.
        Me *me = startMe();
        QVERIFY(
            pumpUntil(*t, [&] { return me->getUuId() != QStringLiteral("this-device") || kept.seen() > 0; }));
        QCOMPARE(me->getUuId(), uuid);
        QCOMPARE(me->getUserId(), userId);
        // Opens the preferences file through a second object, which shows that the uuid was
        // written to disk and not merely held in memory.
        QCOMPARE(Preferences(t->engine().preferences().filePath()).getString(PrefKeys::Uuid), uuid);
    }

    void takeOverNeedsARecordWithUuid_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("uuid");
        // A take-over answer is a bare list of records, without the data.user wrapping of a
        // registration answer.
        QTest::newRow("record of another device")
            << QByteArray(R"([{"uuid":"old-one","user_id":"5"}])") << 1 << "old-one";
        QTest::newRow("record without uuid") << QByteArray(R"([{"user_id":"5"}])") << 0 << "this-device";
        QTest::newRow("empty list") << QByteArray("[]") << 0 << "this-device";
        QTest::newRow("not JSON") << QByteArray("<html>") << 0 << "this-device";
    }

    void takeOverNeedsARecordWithUuid()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, outcome);
        QFETCH(QString, uuid);

        NodeProcess peer;
        // The peer gives this same body to the registration that startMe() sends, as well as to
        // the take-over.
        answerEverythingWith(peer, answer);
        DataSave::SaveDataWithTypeString(PrefKeys::Uuid, QStringLiteral("this-device"));
        Me *me = startMe();
        // The fetched variable outcome hides the helper of the same name, hence the explicit this.
        QCOMPARE(this->outcome([&](auto done) {
            account()->UserTakeOver(QStringLiteral("CODE"), QStringLiteral("pw"), done);
        }),
                 outcome);
        QCOMPARE(me->getUuId(), uuid);
    }

    void refusedRegistrationChangesNothing()
    {
        server.admin("POST", QStringLiteral("/maintenance"), QJsonObject{{QStringLiteral("seconds"), 0}});
        // With a token an accepted registration subscribes to topics, so the empty subscription
        // list checked below really shows that the refusal was respected.
        DataSave::SaveDataWithTypeString(PrefKeys::DeviceToken, QStringLiteral("tok-1"));
        Me *me = startMe();
        // The registration's answer is the one that tells of the maintenance.
        QVERIFY(pumpUntil(*t, [] { return AppConfig::isMaintance(); }));
        QCOMPARE(me->getUserId(), QString());
        // Nothing may be stored either, or the next start would begin with an id the server never
        // gave.
        QVERIFY(!DataSave::HasKey(PrefKeys::UserId));
        QVERIFY(t->devices().pushService->subscribed.isEmpty());
    }

    void takeOverMakesThisDeviceTheOldOne()
    {
        // Registers the device to be taken over directly on the server, so that it exists before
        // this device starts.
        FormFields old;
        old.add(QStringLiteral("uuid"), QStringLiteral("old-device"));
        postAsAnotherDevice(AppConfig::API_USER, old);
        // The server makes up the take-over code itself, so it is read back from the record's
        // passwd field.
        const QJsonObject oldRecord =
            user(QStringLiteral("old-device")).value(QLatin1String("record")).toObject();
        const QString code = oldRecord.value(QLatin1String("passwd")).toString();
        QVERIFY(!code.isEmpty());
        // The code alone is not enough: the old device also sets a password, which the take-over
        // has to match.
        FormFields password;
        password.add(QStringLiteral("uuid"), QStringLiteral("old-device"));
        password.add(QStringLiteral("user_passwd"), QStringLiteral("secret-1"));
        password.add(QStringLiteral("setting"), QStringLiteral("1"));
        postAsAnotherDevice(AppConfig::API_USER_PASSWD, password);

        // An app version saved beforehand, so that the last check can show that neither the
        // registration nor the take-over overwrites it.
        DataSave::SaveDataWithTypeString(PrefKeys::AppVersion, QStringLiteral("0.9"));
        Me *me = startMe();
        QVERIFY(registered());
        const QString newUuid = me->getUuId();

        // The wrong password is tried first, while this device still has its own uuid; the refusal
        // must leave that uuid in place.
        QCOMPARE(outcome([&](auto done) { account()->UserTakeOver(code, QStringLiteral("wrong"), done); }),
                 0);
        QCOMPARE(me->getUuId(), newUuid);

        QCOMPARE(outcome([&](auto done) { account()->UserTakeOver(code, QStringLiteral("secret-1"), done); }),
                 1);
        // After the right password both the uuid and the user id are the old device's, and the
        // uuid is saved to disk as well.
        QCOMPARE(me->getUuId(), QStringLiteral("old-device"));
        QCOMPARE(me->getUserId(), oldRecord.value(QLatin1String("user_id")).toString());
        QCOMPARE(Preferences(t->engine().preferences().filePath()).getString(PrefKeys::Uuid),
                 QStringLiteral("old-device"));
        QCOMPARE(me->getAppVersion(), QStringLiteral("0.9"));
    }

    void posts_data()
    {
        QTest::addColumn<int>("index");
        // Each row carries just an index, so the functions inside a Post need not pass through the
        // test data.
        for (int i = 0; i < postTable().size(); ++i)
            QTest::newRow(postTable().at(i).name) << i;
    }

    void posts()
    {
        QFETCH(int, index);
        const Post &post = postTable().at(index);
        Me *me = startMe();
        // The post must wait for the registration: "$user" stands for the id it brings, and the
        // server files the form under this device.
        QVERIFY(registered());

        QCOMPARE(outcome([&](auto done) { post.call(*account(), *me, done); }), 1);
        Fields expected;
        for (const auto &[name, value] : post.form) {
            const QString v = value == QLatin1String("$uuid")      ? me->getUuId()
                              : value == QLatin1String("$user")    ? me->getUserId()
                              : value == QLatin1String("$version") ? AppConfig::GetVersion()
                                                                   : value;
            expected.append({name, v});
        }
        // The forms are kept in order of arrival, so the last one belongs to the post that has
        // just called back.
        const QJsonArray forms = user(me->getUuId()).value(QLatin1String("forms")).toArray();
        QCOMPARE(pairsOf(forms.last().toObject().value(QLatin1String("fields"))), expected);
        QVERIFY(post.applied(*me));
    }

    void plainAnnouncementsEndWithoutCallback()
    {
        Me *me = startMe();
        QVERIFY(registered());
        // A post before the closing leaves a link open for the next one to go out on at once.
        QCOMPARE(outcome([&](auto done) { account()->UserUpdateFood(QStringLiteral("カレー"), done); }), 1);
        server.admin("POST", QStringLiteral("/maintenance"), QJsonObject{{QStringLiteral("seconds"), 0}});
        int announced = 0;
        // This post meets the maintenance. Its callback only counts, so being called with false
        // would be noticed as well.
        account()->UserUpdateFood(QStringLiteral("うどん"), [&announced](bool) { ++announced; });
        // A record post sent after it is served as usual and calls back; by then the profile
        // post's answer has been read.
        QCOMPARE(outcome([&](auto done) {
                     account()->TutoFinish(QStringLiteral("1"), QStringLiteral("4"), done);
                 }),
                 1);
        // Zero means that the callback was dropped altogether, unlike a failed transfer, which
        // calls back with false.
        QCOMPARE(announced, 0);
        // The food is still that of the first post; the value sent during maintenance was not
        // taken over.
        QCOMPARE(me->getFood(), QStringLiteral("カレー"));
    }

    void failedTransferCallsBackFalse()
    {
        Me *me = startMe();
        QVERIFY(registered());
        // Remembered before the server stops, to compare with after the failed posts.
        const QString food = me->getFood();
        // Stopped only after the registration, so the posts below fail on the connection and not
        // for want of an identity.
        server.stop();
        QCOMPARE(outcome([&](auto done) { account()->UserUpdateFood(QStringLiteral("そば"), done); }), 0);
        QCOMPARE(outcome([&](auto done) {
                     account()->TutoFinish(QStringLiteral("1"), QStringLiteral("4"), done);
                 }),
                 0);
        // The advertising posts have their own class, which must report a failed transfer in the
        // same way.
        TUserAdAPI ad;
        QCOMPARE(outcome([&](auto done) { ad.UpdateIdfa(QStringLiteral("idfa-1"), done); }), 0);
        QCOMPARE(me->getFood(), food);
    }

    // The catalogue request names the platform, then the version, then the body type.
    void catalogueHeadersInOrder()
    {
        NodeProcess peer;
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QVERIFY(peer.start(QStringLiteral("tests/net/http-peer.js"),
                           {QStringLiteral("--cert"), certs + QStringLiteral("server.pem"),
                            QStringLiteral("--key"), certs + QStringLiteral("server.key")}));
        const QString peerHost = QStringLiteral("127.0.0.1:") + peer.readyWords().value(0);
        // Leaves the request layer unstarted; the test later demands exactly one request besides
        // the registration.
        newRun(peerHost, Requests::NotYet);
        // The space and the ampersand make the encoding visible: "a b&c" must arrive as
        // "a%20b%26c", since a bare "&" would start another query parameter.
        DataSave::SaveDataWithTypeString(PrefKeys::Uuid, QStringLiteral("a b&c"));
        Me *me = startMe();
        QCOMPARE(me->getUuId(), QStringLiteral("a b&c"));

        Chara chara;
        CharaAPI api(&chara);
        QCOMPARE(outcome([&](auto done) { api.CharaUpdate(done); }), 1);
        // The call reports success although the peer's answer brings no stamps.
        QVERIFY(chara.Items.stamp.isEmpty());

        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("https://") + peerHost + QStringLiteral("/requests")));
        request.setSslConfiguration(TlsTrust::configuration());
        QNetworkReply *reply = network.get(request);
        QVERIFY(pumpUntil(*t, [reply] { return reply->isFinished(); }));
        // The identity's registration went to the same peer; the catalogue request is the other.
        QList<QJsonObject> catalogue;
        for (const QJsonValue &seen : QJsonDocument::fromJson(reply->readAll()).array())
            if (!seen.toObject()
                     .value(QLatin1String("url"))
                     .toString()
                     .contains(QLatin1String("user/user.php")))
                catalogue.append(seen.toObject());
        reply->deleteLater();
        // Fails if the catalogue was fetched more than once, and keeps first() below from running
        // on an empty list.
        QCOMPARE(catalogue.size(), 1);
        const QJsonObject get = catalogue.first();
        QCOMPARE(get.value(QLatin1String("method")).toString(), QStringLiteral("GET"));
        QCOMPARE(get.value(QLatin1String("url")).toString(),
                 QStringLiteral("/api/2/data/data.php?uuid=a%20b%26c"));
        QStringList names;
        QHash<QString, QString> values;
        const QJsonArray raw = get.value(QLatin1String("headers")).toArray();
        // The headers come as one flat list of alternating names and values, hence the step of
        // two; the bound leaves out a last name without a value.
        for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
            // Header names are case-insensitive in HTTP, so they are lowered before they are
            // compared.
            names.append(raw.at(i).toString().toLower());
            values.insert(names.last(), raw.at(i + 1).toString());
        }
        // indexOf() gives -1 for a missing name, which would pass the "less than" check below.
        // Once "os" is known to be present, a missing "version" or "content-type" fails those
        // checks by itself.
        QVERIFY(names.indexOf(QStringLiteral("os")) >= 0);
        QVERIFY(names.indexOf(QStringLiteral("os")) < names.indexOf(QStringLiteral("version")));
        QVERIFY(names.indexOf(QStringLiteral("version")) < names.indexOf(QStringLiteral("content-type")));
        QCOMPARE(values.value(QStringLiteral("os")), QStringLiteral("0"));
        QCOMPARE(values.value(QStringLiteral("version")), AppConfig::GetVersion());
        QCOMPARE(values.value(QStringLiteral("content-type")),
                 QStringLiteral("application/x-www-form-urlencoded"));
    }

    void advertisingIds()
    {
        Me *me = startMe();
        QVERIFY(registered());
        TUserAdAPI ad;
        QCOMPARE(outcome([&](auto done) { ad.UpdateAdvertiseId(QStringLiteral("ad-1"), done); }), 1);
        const QJsonArray forms = user(me->getUuId()).value(QLatin1String("forms")).toArray();
        // The whole form is these two fields. The user id is not passed in by the test, so the
        // class has to fetch it itself.
        QCOMPARE(pairsOf(forms.last().toObject().value(QLatin1String("fields"))),
                 (Fields{{"user_id", me->getUserId()}, {"advertising_id", "ad-1"}}));
        // An unknown user is refused with an HTTP error: the post failed.
        QCOMPARE(outcome([&](auto done) {
                     ad.UserAdUpdate(QStringLiteral("999999"), QString(), QStringLiteral("x"), done);
                 }),
                 0);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(AccountTest)
#include "tst_account.moc"
