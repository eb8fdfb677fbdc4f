#pragma once

#include "platform/Routine.h"
#include "screens/memo/MemoBgSet.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

class PictureStore;

// The talk scene's memo backgrounds: the list asked for once when the scene starts, and the
// three pictures of each. The full picture is kept as a PNG in the data folder's cache and read
// from there next time; the list and thumbnail pictures are held in memory, within a budget, and
// drawn through "image://memobg/<key>". A failed list leaves the one before; a failed picture
// leaves its place empty.
class MemoBackgroundAPI : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static inline const QString kProviderName = QStringLiteral("memobg");
    static constexpr double kStartDelaySeconds = 1.0;
    static constexpr QSize kListBox{1080, 320};
    static constexpr QSize kThumbBox{320, 320};

    explicit MemoBackgroundAPI(QObject *parent = nullptr);
    ~MemoBackgroundAPI() override;

    // The backgrounds of the open talk scene; null without one.
    static MemoBackgroundAPI *instance();

    void classBegin() override {}
    void componentComplete() override;

    MemoBgSet &set() { return m_set; }
    const MemoBgSet &set() const { return m_set; }
    // Takes the list (a read answer) and starts its downloads.
    void useList(const QList<TMemoBg> &backgrounds);

    Q_INVOKABLE void GetAllBackground();
    void DownloadMemoBackground(int index);
    void DownloadMemoListBackground(int index);
    void DownloadMemoThumbImage(int index);

    // Where the full picture of the address is cached; empty when its name is not usable.
    static QString cachePath(const QString &imageAddress);

signals:
    // A picture or the list came: rows, editor and picker look again.
    void changed();

private:
    enum class Kind
    {
        List,
        Thumb
    };
    Routine downloadFull(int generation, int index, QString address);
    Routine downloadSmall(int generation, int index, Kind kind, QString address);
    TMemoBg *current(int generation, int index);

    MemoBgSet m_set;
    int m_generation = 0;
    std::shared_ptr<PictureStore> m_pictures;
    int m_nextKey = 0;
    // The pictures this object keeps in the shared store, forgotten with the list.
    QList<int> m_keys;
    void forgetPictures();
    static inline QPointer<MemoBackgroundAPI> s_instance;
};
