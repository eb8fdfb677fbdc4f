// The take-over popup against the local operator server: texts it refuses to send, a refused
// password, the confirmation of the old account and the take-over that makes this device its
// user; the code and the password never reach a log line.
#include "account/DirectFormPost.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "screens/backup/RestorePopupController.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {

// Every log line while it lives, passed on to the handler before it.
class LogLines
{
public:
    // Installing a handler returns the one in place, which is kept so that lines still reach it
    // and the destructor can put it back. One instance may live at a time: a second would save
    // take() itself as the earlier handler, and take() would then call itself without end.
    LogLines() { s_previous = qInstallMessageHandler(&LogLines::take); }
    ~LogLines() { qInstallMessageHandler(s_previous); }
    // A case-sensitive substring match that returns whole lines, so an empty list means the text
    // was never logged while a capture was running.
    QStringList containing(const QString &text) const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines.filter(text);
    }

private:
    // Static because Qt takes a plain function pointer with no object attached, which is also why
    // the lines, the lock and the earlier handler are static.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            // Messages may come from several threads. The lock covers the append alone and is
            // released before the earlier handler runs.
            QMutexLocker lock(&s_mutex);
            s_lines.append(message);
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    // Not cleared between instances, so a later one would still find the lines of an earlier one.
    static inline QStringList s_lines;
    static inline QMutex s_mutex;
};

} // namespace

// The slots share one server, started once; if initTestCase fails, Qt Test runs none of them.
class TakeOverTest : public QObject
{
    Q_OBJECT

    LocalServer server;

    // Sends a form directly, without the popup, and pumps the engine until the callback has run.
    // The success flag is ignored: a refused request returns its body like an accepted one, and
    // the answer stays empty if the wait gives up first.
    QString post(TestEngine &t, const QString &path, const FormFields &form)
    {
        DirectFormPost poster;
        QString answer;
        bool done = false;
        poster.post(server.serverRoot() + path, form, [&](bool, const QString &, const QString &body) {
            answer = body;
            done = true;
        });
        pumpUntil(t, [&] { return done; });
        return answer;
    }

    // Looks the account up in the server's own user list, where each entry holds it under
    // "record". An unknown uuid gives an empty object, whose values read as empty strings.
    QJsonObject record(const QString &uuid)
    {
        for (const QJsonValue &entry :
             server.admin("GET", QStringLiteral("/users")).object().value("data").toArray()) {
            const QJsonObject r = entry.toObject().value("record").toObject();
            if (r.value("uuid").toString() == uuid)
                return r;
        }
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void takeOverThroughThePopup()
    {
        LogLines log;
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        options.servers.NODEJS_SERVER = server.chatUrl().toString();
        // Every debug line is written, so that none may carry a secret.
        options.debug = true;
        TestEngine t(options);
        t.services().start();
        Me *me = Me::Instance();
        // This device needs its own account first: its uuid is compared after the confirmation,
        // and its own code is one of the texts refused below.
        QVERIFY(pumpUntil(
            t, [&] { return !me->getUserId().isEmpty(); }, 10000));
        const QString myUuid = me->getUuId();

        // The old phone: its account, its take-over code and the password set on it.
        FormFields old;
        old.add(QStringLiteral("uuid"), QStringLiteral("old-phone"));
        post(t, AppConfig::API_USER, old);
        // The form carried just a uuid, so the code and the names come from the server. The later
        // checks compare against this copy.
        const QJsonObject oldRecord = record(QStringLiteral("old-phone"));
        const QString code = oldRecord.value("passwd").toString();
        QVERIFY(!code.isEmpty());
        FormFields password;
        password.add(QStringLiteral("uuid"), QStringLiteral("old-phone"));
        password.add(QStringLiteral("user_passwd"), QStringLiteral("hana1234"));
        password.add(QStringLiteral("setting"), QStringLiteral("1"));
        post(t, AppConfig::API_USER_PASSWD, password);

        RestorePopupController popup;
        popup.Open();
        QVERIFY(popup.bgShown());

        // Nothing is sent for texts without letters or digits, nor for this device's own code.
        popup.CheckCode(QStringLiteral("ひらがな"), QStringLiteral("hana1234"));
        popup.CheckCode(code, QStringLiteral("  "));
        popup.CheckCode(me->getPasswd(), QStringLiteral("hana1234"));
        QVERIFY(!popup.busy());
        QVERIFY(popup.bgShown() && !popup.refused());

        // A wrong password is refused; the input page stays.
        popup.CheckCode(code, QStringLiteral("nope"));
        // The request is under way as soon as CheckCode returns. Without this check the wait below
        // could pass at once, with nothing sent.
        QVERIFY(popup.busy());
        QVERIFY(pumpUntil(t, [&] { return !popup.busy(); }));
        QVERIFY(popup.refused());
        QVERIFY(popup.bgShown());

        popup.CheckCode(code, QStringLiteral("hana1234"));
        QVERIFY(pumpUntil(t, [&] { return popup.confirmShown(); }));
        QCOMPARE(popup.confirm()->userId(), oldRecord.value("user_id").toString());
        QCOMPARE(popup.confirm()->userName(), oldRecord.value("last_name").toString() + QLatin1Char(' ') +
                                                  oldRecord.value("first_name").toString());
        // Confirming takes nothing over yet.
        QCOMPARE(me->getUuId(), myUuid);

        popup.confirm()->Restore();
        QVERIFY(pumpUntil(t, [&] { return !popup.shown(); }));
        QCOMPARE(me->getUuId(), QStringLiteral("old-phone"));
        QCOMPARE(me->getUserId(), oldRecord.value("user_id").toString());
        // A second object opened on the same path, so the checks see what reached the file and not
        // what the running engine holds.
        const Preferences stored(t.engine().preferences().filePath());
        QCOMPARE(stored.getString(PrefKeys::Uuid), QStringLiteral("old-phone"));
        QCOMPARE(stored.getString(PrefKeys::UserId), oldRecord.value("user_id").toString());

        // The code the account came with is the keystore's, not the preferences file's.
        QCOMPARE(me->getPasswd(), code);
        QCOMPARE(t.devices().secrets->values.value(PrefKeys::Passwd), code);
        QFile file(t.engine().preferences().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searching the raw bytes finds the code under any key, while hasKey below looks at one.
        QVERIFY(!file.readAll().contains(code.toUtf8()));
        QVERIFY(!stored.hasKey(PrefKeys::Passwd));

        // Proves that lines of the take-over were captured; with an empty log the two checks after
        // it would pass without meaning anything.
        QVERIFY(!log.containing(QStringLiteral("TUserPasswordAPI Success")).isEmpty());
        QCOMPARE(log.containing(code), QStringList());
        QCOMPARE(log.containing(QStringLiteral("hana1234")), QStringList());
    }

    void codeInThePreferencesMovesToTheKeystore()
    {
        TestEngine t;
        t.engine().preferences().setString(PrefKeys::Passwd, QStringLiteral("OLDCODE9"));
        // Saved before the services start, so the code really is in the file and its absence at
        // the end shows that it was removed from there.
        QVERIFY(t.engine().preferences().save());
        t.services().start();
        QCOMPARE(Me::Instance()->getPasswd(), QStringLiteral("OLDCODE9"));
        QCOMPARE(t.devices().secrets->values.value(PrefKeys::Passwd), QStringLiteral("OLDCODE9"));
        QVERIFY(!t.engine().preferences().hasKey(PrefKeys::Passwd));
        QFile file(t.engine().preferences().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("OLDCODE9"));
    }

    void codeComesBackFromTheKeystore()
    {
        TestEngine t;
        t.devices().secrets->values.insert(PrefKeys::Passwd, QStringLiteral("KEPT0001"));
        t.services().start();
        // The code is waited for with the event loop running, unlike the move from the preferences
        // above, which is checked straight after start().
        QVERIFY(
            QTest::qWaitFor([] { return Me::Instance()->getPasswd() == QLatin1String("KEPT0001"); }, 2000));
    }

    void popupPagesOnTheRestoreScreen()
    {
        TestEngine t;
        QQmlComponent component(&t.qml(),
                                QUrl(QStringLiteral("qrc:/Lumora/screens/backup/RestoreScreen.qml")));
        // The caller owns what create() returns. The cast gives null if loading failed or the root
        // is no item, and the next line then reports the component's error.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        // A visual parent does not take ownership. The root is declared after the engine, so it is
        // destroyed before the window it is shown in.
        root->setParentItem(t.window().contentItem());
        root->setSize(t.window().size());
        root->forceActiveFocus();
        auto *popup = root->findChild<RestorePopupController *>();
        QVERIFY(popup);
        popup->Open();
        t.advance(0.3);
        QQuickItem *overlay = t.window().contentItem();
        // Searches from the window's content item, not the screen's root, so a page placed outside
        // the root is found too. The first item with the name decides; isVisible() is false under
        // a hidden ancestor, and a name not found counts as not shown.
        const auto shown = [overlay](const char *name) {
            QList<QQuickItem *> pending{overlay};
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeLast();
                if (item->objectName() == QLatin1String(name))
                    return item->isVisible();
                pending.append(item->childItems());
            }
            return false;
        };
        QVERIFY(shown("Bg"));
        QVERIFY(!shown("RestoreConfirm"));
        QVERIFY(shown("takeOverCode"));
        // Escape closes it as its close button does.
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        QVERIFY(!popup->shown());
    }
};

QTEST_MAIN(TakeOverTest)
#include "tst_takeover.moc"
