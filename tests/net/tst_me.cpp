// The user identity: the device id made once, setters that write through and save, the server
// record copied in by field name, and the group from the user id.
#include "platform/json/JsonMapper.h"
#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "tests/support/TestEngine.h"

#include <QQmlComponent>
#include <QTest>

class TestMe : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEngine> t;

    Me *wakeMe()
    {
        t->services().me().start();
        return Me::Instance();
    }
    // What a fresh read of the preferences file holds, as the next start would see it.
    QString onDisk(const QString &key) const
    {
        return Preferences(t->engine().preferences().filePath()).getString(key, QStringLiteral("<absent>"));
    }

private slots:
    void init() { t = std::make_unique<TestEngine>(); }
    void cleanup() { t.reset(); }

    void firstStartMakesTheDeviceId()
    {
        Me *me = wakeMe();
        QVERIFY(me && me->isSetData);
        const QString uuid = me->getUuId();
        QCOMPARE(uuid.size(), 36);
        for (int dash : {8, 13, 18, 23})
            QCOMPARE(uuid.at(dash), u'-');
        QCOMPARE(uuid, uuid.toLower());
        QCOMPARE(onDisk(PrefKeys::Uuid), uuid);
        QCOMPARE(me->getUserId(), QString());
        QVERIFY(!me->getUserId().isNull());
        QCOMPARE(me->getGroup(), 0);
    }

    void laterStartKeepsIt()
    {
        DataSave::SaveDataWithTypeString(PrefKeys::Uuid, QStringLiteral("kept-id"));
        DataSave::SaveDataWithTypeString(PrefKeys::Food, QStringLiteral("いちご"));
        Me *me = wakeMe();
        QCOMPARE(me->getUuId(), QStringLiteral("kept-id"));
        QCOMPARE(me->getFood(), QStringLiteral("いちご"));
    }

    void serverRecordIsCopiedAndSaved()
    {
        Me *me = wakeMe();
        const QString before = me->getUuId();
        TUser record;
        QVERIFY(
            JsonMapper::fromJson(QByteArray(R"({"user_id":"482","uuid":"other-device","device_name":"phone",
            "app_version":"2.0","last_name":"山田","is_tutofinish":"4","food":"カレー","name":"unused"})"),
                                 record));
        me->setAppVersion(QStringLiteral("1.5"));
        QCOMPARE(me->setByJson(record), me);
        QCOMPARE(me->getUserId(), QStringLiteral("482"));
        QCOMPARE(me->getAppVersion(), QStringLiteral("2.0"));
        QCOMPARE(me->getIsTutoFinish(), QStringLiteral("4"));
        QCOMPARE(me->deviceName, QStringLiteral("phone"));
        QCOMPARE(me->getUuId(), before);
        QCOMPARE(onDisk(PrefKeys::LastName), QStringLiteral("山田"));
        // Members the record lacks are written as "".
        QCOMPARE(onDisk(PrefKeys::FirstName), QString());
        QCOMPARE(onDisk(QStringLiteral("deviceName")), QStringLiteral("<absent>"));

        record.app_version = QStringLiteral("9.9");
        me->TakeOverByJson(record);
        QCOMPARE(me->getUuId(), QStringLiteral("other-device"));
        QCOMPARE(onDisk(PrefKeys::Uuid), QStringLiteral("other-device"));
        QCOMPARE(me->getAppVersion(), QStringLiteral("2.0"));
        QCOMPARE(me->getGroup(), 1);

        // A single setter reaches the disk right after the change.
        me->setFood(QStringLiteral("ぷりん"));
        QCoreApplication::processEvents();
        QCOMPARE(onDisk(PrefKeys::Food), QStringLiteral("ぷりん"));
    }

    void group_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("group");
        // The ids differ only in their last character, and that picks the group: 2 and 3 give 1, 5
        // gives 2, 6 gives 3, 9 gives 4. A last character that is no digit, or no character at
        // all, gives 0.
        QTest::newRow("482") << "482" << 1;
        QTest::newRow("483") << "483" << 1;
        QTest::newRow("485") << "485" << 2;
        QTest::newRow("486") << "486" << 3;
        QTest::newRow("489") << "489" << 4;
        QTest::newRow("480") << "480" << 0;
        QTest::newRow("481") << "481" << 0;
        QTest::newRow("not a digit") << "48x" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void group()
    {
        QFETCH(QString, userId);
        QFETCH(int, group);
        Me *me = wakeMe();
        me->setUserId(userId);
        QCOMPARE(me->getGroup(), group);
    }
};

QTEST_MAIN(TestMe)
#include "tst_me.moc"
