#pragma once

#include <QString>

#include <functional>

// Where the program keeps Data.dat, Stock.dat and Link.ini.
//
// A program folder that holds a Data.dat is that Data.dat's folder: the portable way, and the way
// the build's bin/ runs; when it cannot be written, the start says so rather than open another
// database. Otherwise the files live in the user's data folder, which is filled on the first
// start from the installed templates; a file the user already has is never replaced.
struct DataFolderPlaces {
    QString programDir;  // the executable's folder
    QString userDataDir; // the user's data folder (~/.local/share/trimora-exporter); empty when unknown
    QString templateDir; // the installed empty Data.dat, the sample Stock.dat and an optional Link.ini
    // Whether a path can be written; tests stand in for the system's answer.
    std::function<bool(const QString &)> writable;
};

struct DataFolderChoice {
    QString folder; // ending with the path separator
    QString error;  // why the data cannot be kept there, in the user's language; empty when it can
};

DataFolderChoice ChooseDataFolder(const DataFolderPlaces &places);

// The user's data folder by the XDG rules: XDG_DATA_HOME when it is an absolute path, else
// HOME/.local/share; empty when neither gives one.
QString UserDataHome();

// The places of the running program: its folder, the user's data folder and the installed data folder.
DataFolderPlaces InstalledDataFolderPlaces();
