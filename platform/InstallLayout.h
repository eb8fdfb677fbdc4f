#pragma once

#include <QString>

// Where the files that ship beside the app are: in the executable's own folder in a build (the
// build links them there), in ../share/lumora from it once installed.
namespace InstallLayout {

// The shipped file or folder at the relative path, for this executable.
QString find(const QString &relative);
// The first of the two places under the executable folder that holds it; where neither does,
// the one beside the executable, so that what then fails names a place to put it.
QString findBeside(const QString &executableFolder, const QString &relative);

} // namespace InstallLayout
