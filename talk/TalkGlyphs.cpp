#include "TalkGlyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QTextLayout>

QUrl TalkGlyphs::source(const QString &text, int pixelSize, int scale) const
{
    if (QQmlEngine *qml = qmlEngine(this); qml && !qml->imageProvider(kProviderName))
        qml->addImageProvider(kProviderName, new TalkGlyphPictures);
    QUrl address;
    address.setScheme(QStringLiteral("image"));
    address.setHost(kProviderName);
    address.setPath(QStringLiteral("/%1/%2/%3").arg(pixelSize).arg(qMax(1, scale)).arg(text));
    return address;
}

QImage TalkGlyphPictures::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage picture;
    if (parts.size() >= 3) {
        const int scale = qMax(1, parts.at(1).toInt());
        QFont font = QGuiApplication::font();
        // The colour font first: the text fonts also hold outline shapes of many emoji (☀, ⭐, ✈).
        font.setFamilies({QStringLiteral("Noto Color Emoji"), font.family()});
        font.setPixelSize(qMax(1, parts.at(0).toInt() * scale));
        // Laid out as a Text item lays out one line, so the picture has the size the text had.
        QTextLayout layout(parts.mid(2).join(QLatin1Char('/')), font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        const QSize extent(qCeil(line.naturalTextWidth()), qCeil(line.height()));
        if (!extent.isEmpty()) {
            picture = QImage(extent, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            layout.draw(&painter, QPointF());
        }
    }
    if (size)
        *size = picture.size();
    return picture;
}
