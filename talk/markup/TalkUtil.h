#pragma once

#include "assets/catalogue/TDataClass.h"

#include <QString>

#include <optional>

// Looks the id of a talk token up in the catalogue.
class TalkUtil
{
public:
    // The id a token line carries: the token's prefix removed, then every "]", CR, LF and "<br>".
    static QString ReplaceItemIDText(const QString &line);

    // Position of the stamp in the picture pool; 1 when no stamp has the id.
    static int StampSearch(const TDataClass &items, const QString &line);
    // Position of the picture in the picture pool (after the stamps); the first picture when no
    // picture has the id.
    static int ImageSearch(const TDataClass &items, const QString &line);
    static std::optional<Tfree_talk> VoiceSearch(const TDataClass &items, const QString &line);
    static std::optional<Ttelephone> CallSearch(const TDataClass &items, const QString &line);
};
