/*
 * Pins down the form body that carries a profile: which fields it holds, in what order, and how
 * they are encoded. The order test turns a set of profile values into a field list and compares it
 * with the exact list expected, repeats included. Its rows build on one another, from a bare uuid
 * to every value filled. A second test encodes a form by hand with awkward characters and reads it
 * back as a receiver would.
 */
#include "account/ProfileForm.h"

#include <QTest>
#include <QUrlQuery>

using Fields = QList<QPair<QString, QString>>;

namespace {

// Builds an expected list from plain literals. They are read as UTF-8, which the Japanese values
// need. A list of pairs keeps both order and repeated names, which a map would lose.
Fields fields(std::initializer_list<std::pair<const char *, const char *>> list)
{
    Fields out;
    for (const auto &[name, value] : list)
        out.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    return out;
}

} // namespace

class ProfileFormTest : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void encodingKeepsFieldsApart();
};

void ProfileFormTest::order_data()
{
    QTest::addColumn<ProfileValues>("values");
    QTest::addColumn<Fields>("expected");

    // With only a uuid set, the token still goes out empty, and is_ios and the version are still
    // added.
    ProfileValues get;
    get.uuid = QStringLiteral("u-1");
    QTest::newRow("uuid only: empty token first, one is_ios")
        << get << fields({{"device_token", ""}, {"uuid", "u-1"}, {"is_ios", "0"}, {"app_version", "1.2.3"}});

    // Copied from the row before, so the uuid carries over and only the added values can change
    // the result.
    ProfileValues push = get;
    push.user_id = QStringLiteral("482");
    push.device_token = QStringLiteral("tok");
    push.is_push = QStringLiteral("1");
    push.device_name = QStringLiteral("Test");
    push.entry_date = QStringLiteral("now");
    push.is_ios = QStringLiteral("1");
    // The second token follows user_id. The first is_ios stays "0" although the value is "1"; the
    // value's own entry comes later, after entry_date. The version precedes is_push.
    QTest::newRow("token and platform come twice") << push
                                                   << fields({{"device_token", "tok"},
                                                              {"uuid", "u-1"},
                                                              {"user_id", "482"},
                                                              {"device_token", "tok"},
                                                              {"is_ios", "0"},
                                                              {"device_name", "Test"},
                                                              {"entry_date", "now"},
                                                              {"is_ios", "1"},
                                                              {"app_version", "1.2.3"},
                                                              {"is_push", "1"}});

    // Adds the personal values, which all follow is_push, so the first ten fields match the row
    // above.
    ProfileValues all = push;
    all.last_name = QStringLiteral("山田");
    all.first_name = QStringLiteral("花子");
    all.passwd = QStringLiteral("CODE");
    all.takeover = QStringLiteral("pw");
    all.birth_m = QStringLiteral("4");
    all.birth_d = QStringLiteral("1");
    all.color = QStringLiteral("pink");
    all.food = QStringLiteral("いちご");
    QTest::newRow("every value in order") << all
                                          << fields({{"device_token", "tok"},
                                                     {"uuid", "u-1"},
                                                     {"user_id", "482"},
                                                     {"device_token", "tok"},
                                                     {"is_ios", "0"},
                                                     {"device_name", "Test"},
                                                     {"entry_date", "now"},
                                                     {"is_ios", "1"},
                                                     {"app_version", "1.2.3"},
                                                     {"is_push", "1"},
                                                     {"last_name", "山田"},
                                                     {"first_name", "花子"},
                                                     {"passwd", "CODE"},
                                                     {"takeover", "pw"},
                                                     {"birth_m", "4"},
                                                     {"birth_d", "1"},
                                                     {"color", "pink"},
                                                     {"food", "いちご"}});

    // Without a uuid its field disappears altogether, while the token, is_ios and version remain.
    ProfileValues food;
    food.food = QStringLiteral("カレー");
    QTest::newRow("empty values left out")
        << food
        << fields({{"device_token", ""}, {"is_ios", "0"}, {"app_version", "1.2.3"}, {"food", "カレー"}});
}

void ProfileFormTest::order()
{
    QFETCH(ProfileValues, values);
    QFETCH(Fields, expected);
    // The version is passed in, so the expected lists don't depend on the build.
    QCOMPARE(profileForm(values, QStringLiteral("1.2.3")).fields(), expected);
}

void ProfileFormTest::encodingKeepsFieldsApart()
{
    FormFields form;
    // The value imitates a second field: a raw & or = in it would be read as a separate user_id.
    form.add(QStringLiteral("food"), QStringLiteral("a&user_id=1+2 =%"));
    form.add(QStringLiteral("name"), QStringLiteral("花子"));
    form.add(QStringLiteral("empty"), QString());
    const QByteArray body = form.encoded();
    // Form readers may take a plus for a space, but QUrlQuery leaves it alone, so reading the body
    // back would not reveal a raw one. Hence this direct check.
    QVERIFY(!body.contains('+'));
    QVERIFY(!body.contains(' '));
    // Three fields need two separators; a third would mean the one inside the food value was left
    // unescaped.
    QCOMPARE(body.count('&'), 2);
    // What a form reader gets back.
    QUrlQuery read(QString::fromLatin1(body));
    // The empty field survives too: FormFields keeps what it is given, and leaving out empty
    // values is up to profileForm().
    QCOMPARE(read.queryItems(QUrl::FullyDecoded),
             (Fields{{"food", "a&user_id=1+2 =%"}, {"name", "花子"}, {"empty", ""}}));
}

// Nothing here needs a window, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(ProfileFormTest)
#include "tst_profile_form.moc"
