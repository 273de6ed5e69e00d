/*
 * Lets the user choose between the local data file and a database on a workshop server, test the
 * server connection and store the choice; it also opens the server database at start.
 * TConnectionDialog fills its fields from the current settings and enables the server fields only
 * while server mode is checked. Before both testing and saving, it checks the fields with
 * fieldError, and it reports every outcome in LResult. OpenServerDatabase first tries a known or
 * asked password and shows the dialog only when the connection fails. It loops until it connects,
 * the user picks local mode, or the user cancels.
 */
#include "ui/windows/Connection.h"

#include "core/app/Msg.h"
#include "core/app/PasswordStore.h"
#include "core/data/ConnectionCheck.h"
#include "core/data/DbCreate.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TConnectionDialog::TConnectionDialog(const ConnectionSettings &current, const QString &message, QWidget *parent)
    : QDialog(parent), m_settingsPath(ConnectionSettingsPath())
{
    setObjectName(QStringLiteral("Connection"));
    buildUi();
    RBServer->setChecked(current.isServer());
    RBLocal->setChecked(!current.isServer());
    EHost->setText(current.host);
    // A port of 0 or less leaves the edit empty, so the placeholder shows instead.
    if (current.port > 0) EPort->setText(QString::number(current.port));
    EDatabase->setText(current.database);
    EUser->setText(current.user.isEmpty() ? DefaultServerUser() : current.user);
    // Only a server setting gets a password, and only the one kept for this run under the
    // setting's keyring name.
    if (current.isServer()) EPassword->setText(SessionPassword(current.keyringName()));
    retranslateUi();
    // Called directly because in local mode RBServer never toggles, so its signal would not
    // disable the server fields. It also clears LResult, so the message is shown only after it.
    modeChanged();
    if (!message.isEmpty()) showResult(message, false);
}

void TConnectionDialog::buildUi()
{
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [this](const char *name, QLabel *buddy) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        buddy->setBuddy(e);
        return e;
    };
    RBLocal = new QRadioButton(this);
    RBLocal->setObjectName(QStringLiteral("RBLocal"));
    RBServer = new QRadioButton(this);
    RBServer->setObjectName(QStringLiteral("RBServer"));
    LHost = label("LHost");
    LPort = label("LPort");
    LDatabase = label("LDatabase");
    LUser = label("LUser");
    LPassword = label("LPassword");
    EHost = edit("EHost", LHost);
    EPort = edit("EPort", LPort);
    // The validator still allows an empty port, which settings reads as 0.
    EPort->setValidator(new QIntValidator(1, 65535, EPort));
    EPort->setPlaceholderText(QStringLiteral("3050"));
    EPort->setMaximumWidth(80);
    EDatabase = edit("EDatabase", LDatabase);
    EDatabase->setMinimumWidth(320);
    EUser = edit("EUser", LUser);
    EPassword = edit("EPassword", LPassword);
    EPassword->setEchoMode(QLineEdit::Password);
    BTest = new QPushButton(this);
    BTest->setObjectName(QStringLiteral("BTest"));
    LResult = label("LResult");
    LResult->setWordWrap(true);
    // Selectable, so a connection error can be copied.
    LResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LResult->setMinimumHeight(60);
    LResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BUloz = new QPushButton(this);
    BUloz->setObjectName(QStringLiteral("BUloz"));
    BUloz->setDefault(true);
    BUloz->setMinimumSize(80, 32);
    BZrus = new QPushButton(this);
    BZrus->setObjectName(QStringLiteral("BZrus"));
    BZrus->setMinimumSize(80, 32);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The left margin indents the server fields under the radio buttons.
    grid->setContentsMargins(24, 0, 0, 0);
    auto *hostRow = new QHBoxLayout;
    hostRow->addWidget(EHost, 1);
    hostRow->addSpacing(10);
    hostRow->addWidget(LPort);
    hostRow->addSpacing(4);
    hostRow->addWidget(EPort);
    grid->addWidget(LHost, 0, 0);
    grid->addLayout(hostRow, 0, 1);
    grid->addWidget(LDatabase, 1, 0);
    grid->addWidget(EDatabase, 1, 1);
    grid->addWidget(LUser, 2, 0);
    grid->addWidget(EUser, 2, 1);
    grid->addWidget(LPassword, 3, 0);
    grid->addWidget(EPassword, 3, 1);
    grid->addWidget(BTest, 4, 1, Qt::AlignLeft);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BUloz);
    bottom->addWidget(BZrus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(RBLocal);
    layout->addWidget(RBServer);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(LResult);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // One connection covers both buttons: switching to local unchecks RBServer, which emits
    // toggled as well.
    connect(RBServer, &QRadioButton::toggled, this, &TConnectionDialog::modeChanged);
    connect(BTest, &QPushButton::clicked, this, &TConnectionDialog::TestConnection);
    connect(BUloz, &QPushButton::clicked, this, &TConnectionDialog::save);
    connect(BZrus, &QPushButton::clicked, this, &QDialog::reject);
}

void TConnectionDialog::retranslateUi()
{
    setWindowTitle(tr("Databáza zákaziek"));
    RBLocal->setText(tr("Zákazky v tomto počítači (Data.dat)"));
    RBServer->setText(tr("Zákazky na databázovom serveri dielne"));
    LHost->setText(tr("Server"));
    LPort->setText(tr("Port"));
    LDatabase->setText(tr("Databáza"));
    EDatabase->setPlaceholderText(tr("cesta na serveri alebo alias"));
    LUser->setText(tr("Používateľ"));
    LPassword->setText(tr("Heslo"));
    BTest->setText(tr("Otestovať spojenie"));
    BUloz->setText(tr("Uložiť"));
    BZrus->setText(tr("Zrušiť"));
}

void TConnectionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TConnectionDialog::modeChanged()
{
    const bool server = RBServer->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{LHost, LPort, LDatabase, LUser, LPassword, EHost, EPort,
                                                       EDatabase, EUser, EPassword, BTest})
        w->setEnabled(server);
    // Drops an old result so it cannot describe fields of the other mode.
    LResult->clear();
}

ConnectionSettings TConnectionDialog::settings() const
{
    ConnectionSettings s;
    // In local mode only a default ConnectionSettings comes back; no server field is read.
    if (!RBServer->isChecked()) return s;
    s.host = EHost->text().trimmed();
    // [::1] as the engine writes it is also taken as written here.
    if (s.host.startsWith(u'[') && s.host.endsWith(u']')) s.host = s.host.mid(1, s.host.size() - 2);
    // An empty or non-numeric port converts to 0.
    s.port = EPort->text().trimmed().toInt();
    s.database = EDatabase->text().trimmed();
    s.user = EUser->text().trimmed();
    return s;
}

QString TConnectionDialog::password() const
{
    // Not trimmed: spaces belong to the password.
    return RBServer->isChecked() ? EPassword->text() : QString();
}

QString TConnectionDialog::fieldError() const
{
    // Checks run in order, and the first failure is returned; an empty result means the fields are
    // usable, which is always the case in local mode.
    if (!RBServer->isChecked()) return {};
    if (EHost->text().trimmed().isEmpty()) return tr("Zadajte názov alebo adresu servera.");
    if (EDatabase->text().trimmed().isEmpty()) return tr("Zadajte cestu k databáze na serveri alebo jej alias.");
    // The same rules as the command line's --database.
    ConnectionSettings parsed;
    QString error;
    const ConnectionSettings s = settings();
    // Parsed only to validate the address; the parsed value is discarded.
    if (!ParseServerAddress(s.address(), &parsed, &error)) return error;
    if (EUser->text().trimmed().isEmpty()) return tr("Zadajte meno používateľa.");
    return {};
}

void TConnectionDialog::showResult(const QString &text, bool ok)
{
    LResult->setText(text);
    LResult->setStyleSheet(ok ? QStringLiteral("color: #1b6e20;") : QStringLiteral("color: #b3261e;"));
}

bool TConnectionDialog::TestConnection()
{
    // Local mode has nothing to test and counts as success.
    if (!RBServer->isChecked()) return true;
    const QString error = fieldError();
    if (!error.isEmpty()) {
        showResult(error, false);
        return false;
    }
    const ConnectionSettings s = settings();
    const DbSettings db = s.dbSettings(password());
    // The check blocks the UI thread; the wait cursor is set and restored in pairs around each
    // blocking step.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ConnectionCheck check = CheckConnection(s.database, db);
    QApplication::restoreOverrideCursor();
    // A missing schema is the one problem the dialog offers to repair, and only after the user
    // agrees.
    if (check.problem == ConnectionProblem::SchemaMissing &&
        AskQuestion(ConnectionProblemText(check, s.database, db) + u'\n' + tr("Vytvoriť v nej tabuľky programu?"))) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString created;
        {
            // The inner scope ends conn's lifetime before CheckConnection runs again.
            DbConnection conn(s.database, db);
            // After this, an empty created counts as success; open's error text, or
            // CreateSchema's, makes it non-empty.
            if (conn.open(&created)) created = CreateSchema(conn.database(), DefaultSchemaScript());
        }
        // Rerun so the result below reflects the database as it is now, with the new tables.
        check = CheckConnection(s.database, db);
        QApplication::restoreOverrideCursor();
        if (!created.isEmpty()) {
            showResult(tr("Tabuľky programu sa v databáze nepodarilo vytvoriť:") + u'\n' + created, false);
            return false;
        }
    }
    if (check.problem == ConnectionProblem::None) {
        showResult(tr("Spojenie je v poriadku."), true);
        return true;
    }
    showResult(ConnectionProblemText(check, s.database, db), false);
    return false;
}

void TConnectionDialog::save()
{
    // Validates the fields but does not connect, so a setting that cannot reach the server can
    // still be saved.
    const QString error = fieldError();
    if (!error.isEmpty()) {
        showResult(error, false);
        return;
    }
    const ConnectionSettings s = settings();
    // On failure the dialog stays open, and the password is not stored either.
    if (!WriteConnectionSettings(s, m_settingsPath)) {
        showResult(tr("Nastavenie sa nepodarilo zapísať do súboru %1.").arg(m_settingsPath), false);
        return;
    }
    if (s.isServer()) {
        // Kept for this run in any case; between runs only in the keyring.
        SetSessionPassword(s.keyringName(), password());
        Passwords().write(s.keyringName(), password());
    }
    // Closes only once the settings, and for a server also the password, have been written.
    accept();
}

// ---------------------------------------------------------------------------------------------

namespace
{

// Gives this namespace's free function tr() under TConnectionDialog's translation context, so its
// texts are translated along with the dialog's.
class StartText
{
    Q_DECLARE_TR_FUNCTIONS(TConnectionDialog)
};

// The password of this run, else the keyring's, else the user's answer (*asked); false when the
// user declined.
bool findPassword(const ConnectionSettings &settings, QString *password, bool *asked)
{
    bool known = false;
    *asked = false;
    *password = SessionPassword(settings.keyringName(), &known);
    if (known) return true;
    // Only Done counts; any other status falls through to asking the user.
    if (Passwords().read(settings.keyringName(), password) == PasswordStore::Status::Done) {
        SetSessionPassword(settings.keyringName(), *password);
        return true;
    }
    *asked = true;
    bool ok = false;
    *password =
        QInputDialog::getText(nullptr, StartText::tr("Databáza zákaziek"),
                              StartText::tr("Heslo používateľa %1 na serveri %2:")
                                  .arg(settings.user.isEmpty() ? DefaultServerUser() : settings.user, settings.host),
                              QLineEdit::Password, QString(), &ok);
    // Kept for this run at once, even before it is proven; the keyring gets it only after a
    // successful connection.
    if (ok) SetSessionPassword(settings.keyringName(), *password);
    return ok;
}

} // namespace

bool OpenServerDatabase(ConnectionSettings *settings, QString *password)
{
    QString message;
    for (;;) {
        // An empty message means a connection attempt is due; a non-empty one skips the attempt
        // and shows the dialog with that text.
        if (message.isEmpty()) {
            bool asked = false;
            if (!findPassword(*settings, password, &asked)) return false;
            const DbSettings db = settings->dbSettings(*password);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const ConnectionCheck check = CheckConnection(settings->database, db);
            QApplication::restoreOverrideCursor();
            if (check.problem == ConnectionProblem::None) {
                // A password that proved right goes into the keyring, where there is one.
                if (asked) Passwords().write(settings->keyringName(), *password);
                return true;
            }
            // Failure leaves a message, so the dialog is shown next in this same pass.
            message = ConnectionProblemText(check, settings->database, db);
        }
        TConnectionDialog dialog(*settings, message);
        // Cancel gives up without opening anything.
        if (dialog.exec() != QDialog::Accepted) return false;
        *settings = dialog.settings();
        // Local mode returns success without connecting.
        if (!settings->isServer()) return true;
        *password = dialog.password();
        // Cleared, so the next pass tries the new settings; if that fails, the dialog comes back
        // with the new problem.
        message.clear();
    }
}
