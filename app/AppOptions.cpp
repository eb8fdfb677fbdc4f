/*
 * Turns the command line into an AppOptions value. Failures are not thrown: they clear valid and
 * leave a text in error, so a caller checks valid before using the rest. An argument the parser
 * rejects ends the work at once, while a bad configuration file or window size is noted and the
 * remaining options are still read.
 */
#include "app/AppOptions.h"

#include <QCommandLineParser>
#include <QStandardPaths>

AppOptions AppOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lumora"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Data folder."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Server configuration (JSON)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption debug(QStringLiteral("debug"), QStringLiteral("Write debug lines."));
    const QCommandLineOption inset(QStringLiteral("safe-area-inset"),
                                   QStringLiteral("Safe-area inset in pixels: top,right,bottom,left."),
                                   QStringLiteral("T,R,B,L"));
    const QCommandLineOption window(QStringLiteral("window-size"), QStringLiteral("Window size in pixels."),
                                    QStringLiteral("WxH"));
    parser.addOptions({dataDir, config, debug, inset, window});

    AppOptions options;
    // parse() only reports a failure, where process() would print the message and exit the program
    // itself.
    if (!parser.parse(arguments)) {
        options.valid = false;
        options.error = parser.errorText();
        return options;
    }
    options.dataDir = parser.isSet(dataDir)
                          ? parser.value(dataDir)
                          : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (parser.isSet(config) && !options.servers.load(parser.value(config))) {
        options.valid = false;
        options.error = QStringLiteral("cannot use the configuration file ") + parser.value(config);
    }
    options.debug = parser.isSet(debug);
    if (parser.isSet(inset)) {
        const QStringList parts = parser.value(inset).split(QLatin1Char(','));
        // The option is ordered top, right, bottom, left, but QMarginsF takes left, top, right,
        // bottom. "40,0,20,5" therefore becomes QMarginsF(5, 40, 0, 20). With any other number of
        // parts the inset stays zero, and a part that is not a number counts as 0.
        if (parts.size() == 4)
            options.safeInset =
                QMarginsF(parts[3].toDouble(), parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble());
    }
    if (parser.isSet(window)) {
        const QStringList parts = parser.value(window).split(QLatin1Char('x'));
        // "390x844" gives 390 by 844. Text without exactly one x gives the default size of -1 by
        // -1, and a side that is not a number gives 0, so the range test below catches both.
        const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        if (size.width() < 200 || size.height() < 200 || size.width() > 8000 || size.height() > 8000) {
            options.valid = false;
            options.error = QStringLiteral("--window-size wants WxH, each side 200 to 8000 pixels");
        }
        options.windowSize = size;
    }
    return options;
}
