#pragma once

#include "core/app/ConnectionSettings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where the jobs are: the embedded Data.dat or a database on a Firebird server, with "Test
// connection", which says plainly what is wrong and offers to make the program's tables in an
// empty database. Save writes the settings file and puts the password in the keyring (in memory
// for this run when there is none); the password never goes into the settings file.
class TConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    // message: why the dialog is shown (the server could not be reached at start), or empty.
    explicit TConnectionDialog(const ConnectionSettings &current, const QString &message = {},
                               QWidget *parent = nullptr);

    ConnectionSettings settings() const;
    QString password() const;
    // Where Save writes; the user's configuration folder unless a test names another file.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

    // Runs the check and shows its outcome; true when the database can be used as it is.
    bool TestConnection();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void modeChanged();
    void showResult(const QString &text, bool ok);
    void save();
    // The fields' own mistakes (no server, no database, a port out of range), or an empty text.
    QString fieldError() const;

    QRadioButton *RBLocal = nullptr;
    QRadioButton *RBServer = nullptr;
    QLabel *LHost = nullptr;
    QLabel *LPort = nullptr;
    QLabel *LDatabase = nullptr;
    QLabel *LUser = nullptr;
    QLabel *LPassword = nullptr;
    QLineEdit *EHost = nullptr;
    QLineEdit *EPort = nullptr;
    QLineEdit *EDatabase = nullptr;
    QLineEdit *EUser = nullptr;
    QLineEdit *EPassword = nullptr;
    QPushButton *BTest = nullptr;
    QLabel *LResult = nullptr;
    QPushButton *BUloz = nullptr;
    QPushButton *BZrus = nullptr;
    QString m_settingsPath;
};

// At start with a server database: finds the password (this run's, the keyring's, or asked), checks
// the connection and, while something is wrong, offers the connection dialog with the reason and
// an empty database's tables. False when the user gave up; settings and password then hold what
// was tried last.
bool OpenServerDatabase(ConnectionSettings *settings, QString *password);
