// What a bubble draws from its inputs.
#include "MassegeInput.h"

#include <QTest>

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
        QTest::newRow("20 cut") << nineteen + QStringLiteral("と") << nineteen + QStringLiteral("...");
        QTest::newRow("empty") << QString() << QString();
    }
    void cardTitleCutsAtTwentyCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        MassegeInput card;
        card.InputSchedule.event_name = name;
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

    void windowDrawsNoTime()
    {
        MassegeInput window;
        window.kind = BubbleTemplate::LumoraWindow;
        window.InputTime = QStringLiteral("10:00");
        window.InputSprite = QUrl(QStringLiteral("file:///sunny.png"));
        window.UpdateWindowData();
        QVERIFY(window.TimeText.isEmpty());
        QCOMPARE(window.StampSprite, window.InputSprite);
    }
};

QTEST_MAIN(TestTalkBubbles)
#include "tst_talk_bubbles.moc"
