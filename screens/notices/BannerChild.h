#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// One slot of the banner panel, named "Banner1" to "Banner4": its picture, downloaded when the
// slot is shown, and what a tap on it opens.
class BannerChild : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the banner panel")
    // The slot's name, as the banner answer and the analytics name it.
    Q_PROPERTY(QString name READ objectName CONSTANT)
    // The slot is part of the panel.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The address the picture is drawn by; empty until it has arrived.
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)
public:
    // What the panel shows a slot at: a banner is three times as wide as it is high.
    static constexpr QSize kPictureBox{960, 320};
    // The screens a banner may open over the talk: the app's own ones that open there.
    static bool opensOverTalk(const QString &scene);
    // A web address the device's browser may be sent to.
    static bool isBrowsable(const QUrl &address);

    BannerChild(const QString &name, QObject *parent);

    bool shown() const { return m_shown; }
    QUrl picture() const { return m_picture; }
    QString gotoScene() const { return m_gotoScene; }

    void setShown(bool shown);
    // Keeps what a tap opens and downloads the picture; a failed download leaves the slot
    // without one and says nothing.
    void GetData(const QString &urlWeb, const QString &urlImage, const QString &gotoScene,
                 const QString &newsId);
    // A tap: reported, then the browser, the notices on the banner's notice, or a screen opens.
    Q_INVOKABLE void BannerClick();

signals:
    void shownChanged();
    void pictureChanged();
    // The picture has arrived and is drawn.
    void loaded();

private:
    static void openOverTalk(const QString &scene);

    bool m_shown = false;
    QUrl m_picture;
    QString m_urlWeb;
    QString m_gotoScene;
    QString m_newsId;
    // Downloads of an earlier GetData are not taken.
    int m_request = 0;
};
