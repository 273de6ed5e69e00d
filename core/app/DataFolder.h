#pragma once

#include <QString>

// Where the program keeps Data.dat, Stock.dat and Link.ini.
//
// A program folder that holds a writable Data.dat is used as it is: the portable way, and the way
// the build's bin/ runs. Otherwise the files live in the user's data folder, which is filled on the
// first start from the installed templates; a file the user already has is never replaced.
struct DataFolderPlaces {
    QString programDir;  // the executable's folder
    QString userDataDir; // the user's data folder (~/.local/share/trimora-exporter in the program)
    QString templateDir; // the installed empty Data.dat, the sample Stock.dat and an optional Link.ini
};

// Returns the chosen folder, ending with the path separator. Copying is silent: a template that
// cannot be copied leaves the file missing, and the start-up then names the path it looked at.
QString ChooseDataFolder(const DataFolderPlaces &places);

// The places of the running program: its folder, AppDataLocation and the installed data folder.
DataFolderPlaces InstalledDataFolderPlaces();
