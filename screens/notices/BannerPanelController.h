#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "screens/notices/BannerChild.h"
#include "screens/notices/BannerList.h"

// The banner panel over the talk: the operator's four banners, shown together once all four
// pictures have arrived and the talk's opening is over. A show-once campaign (its group id kept
// in "just1banner") shows once per device. The banners are asked for when the talk scene starts.
class BannerPanelController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The four slots, "Banner1" to "Banner4", in slot order.
    Q_PROPERTY(QList<BannerChild *> banners READ banners CONSTANT)
    // The panel is on screen.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The panel is closing: its exit plays, then disableBanner.
    Q_PROPERTY(bool isClose READ isClose NOTIFY isCloseChanged)
    // The number of slots whose picture has arrived.
    Q_PROPERTY(int child READ child NOTIFY childChanged)
    // The talk's opening has ended.
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
public:
    static constexpr int kSlots = BannerList::kSlots;

    explicit BannerPanelController(QObject *parent = nullptr);

    QList<BannerChild *> banners() const { return m_banners; }
    bool shown() const { return m_shown; }
    bool isClose() const { return m_isClose; }
    int child() const { return m_child; }
    bool finished() const { return m_finished; }
    int groupId() const { return m_groupId; }
    bool justOne() const { return m_justOne; }

    // Fills the slots from a banner answer's data (text: its body, for the debug log).
    void SetData(const QJsonObject &jsonData, const QString &text);
    // Opens the panel when every picture has arrived and the opening is over, unless its
    // show-once campaign was shown before.
    Q_INVOKABLE void showBanner();
    // The close button.
    Q_INVOKABLE void closeBanner();
    // The end of the close animation: the panel goes.
    Q_INVOKABLE void disableBanner();
    // The talk's opening has ended (not at the very first launch): the panel may show.
    Q_INVOKABLE void OpeningEnded();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void shownChanged();
    void isCloseChanged();
    void childChanged();
    void finishedChanged();

private:
    QList<BannerChild *> m_banners;
    bool m_shown = false;
    bool m_isClose = false;
    // Opened once per start of the scene; a closed panel does not come back.
    bool m_opened = false;
    int m_child = 0;
    bool m_finished = false;
    int m_groupId = 0;
    bool m_justOne = false;
};
