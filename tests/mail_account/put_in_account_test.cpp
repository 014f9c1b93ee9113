// File > Put in Mail Account through the window, against a throwaway Dovecot: the
// controls found by name, the outcome read from the server, the status bar and the
// settings file. The keyring case runs under a real Secret Service (gnome-keyring in
// its own D-Bus session, started by the test's wrapper script).
#include "broken_imap_server.h"
#include "dialogs/mail_account_dialog.h"
#include "dovecot_server.h"
#include "editor/mail_account_command.h"
#include "editor_fixture.h"
#include "mail_account/account_settings.h"
#include "mail_account/password_store.h"
#include "picture_files.h"
#include "scoped_variable.h"
#include "stationery/writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class PutInAccountTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        const QString picture = scratchPath(u"sky.jpg"_s);
        picture_files::write(picture,
                             picture_files::encode(picture_files::detailed(200, 150), "jpeg"));
        stationery::StationerySettings s;
        s.picture = picture.toStdString();
        const QString file = scratchPath(u"page.htm"_s);
        stationery::StationeryWriter::save(file.toStdString(), s);
        ASSERT_TRUE(form->openStationery(file));
    }

    // Opens the dialog, fills it in and asks for the upload; waits for the outcome.
    QWidget* putIn(const DovecotServer& server, const QString& password, int folder,
                   bool remember) {
        trigger("putInMailAccountAction");
        auto* dialog = form->findChild<QWidget*>(u"mailAccountDialog"_s);
        EXPECT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(u"serverEdit"_s)->setText(u"127.0.0.1"_s);
        dialog->findChild<QComboBox*>(u"securityChoice"_s)->setCurrentIndex(0);
        dialog->findChild<QSpinBox*>(u"portSpin"_s)->setValue(server.imapsPort());
        dialog->findChild<QLineEdit*>(u"userEdit"_s)->setText(DovecotServer::user());
        dialog->findChild<QLineEdit*>(u"passwordEdit"_s)->setText(password);
        dialog->findChild<QComboBox*>(u"folderChoice"_s)->setCurrentIndex(folder);
        dialog->findChild<QCheckBox*>(u"rememberPassword"_s)->setChecked(remember);
        dialog->findChild<QPushButton*>(u"putButton"_s)->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return status().startsWith(u"Put in"_s) ||
                       !dialog->findChild<QLabel*>(u"problemLabel"_s)->text().isEmpty();
            },
            20000));
        return dialog;
    }
    QString status() const { return control<QLabel>("statusMessage")->text(); }
    QString settingsFile() const {
        QFile file(mail_account::AccountSettings::store().fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    ScopedVariable config{"XDG_CONFIG_HOME", scratchPath(u"config"_s).toUtf8()};
};

// The server's certificate is shown by its fingerprint and used once trusted; the
// message lands in the marked drafts folder; the account is remembered, the password
// not (nobody asked).
TEST_F(PutInAccountTest, TrustedOnceAskedAndRemembered) {
    DovecotServer server;
    ASSERT_TRUE(server.started()) << server.whyNotStarted().toStdString();
    messages.yes = true;
    QWidget* dialog = putIn(server, DovecotServer::password(), 1, false);
    EXPECT_EQ(status(), u"Put in the folder \"Drafts\" of tester@127.0.0.1."_s);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].text.contains(server.fingerprint()));
    EXPECT_EQ(server.messageFiles(u"Drafts"_s).size(), 1);
    EXPECT_FALSE(dialog->isVisible());
    const QString saved = settingsFile();
    EXPECT_TRUE(saved.contains(server.fingerprint())) << saved.toStdString();
    EXPECT_TRUE(saved.contains(u"host=127.0.0.1"_s)) << saved.toStdString();
    EXPECT_FALSE(saved.contains(DovecotServer::password()));

    // The same server with a new certificate: refused unless trusted anew, both shown.
    const QString trusted = server.fingerprint();
    server.replaceCertificate();
    messages.asked.clear();
    messages.yes = false;
    putIn(server, DovecotServer::password(), 0, false);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].text.contains(trusted));
    EXPECT_TRUE(messages.asked[0].text.contains(server.fingerprint()));
    EXPECT_TRUE(
        dialog->findChild<QLabel*>(u"problemLabel"_s)->text().contains(u"different certificate"_s));
    EXPECT_TRUE(server.messageFiles(u"Templates"_s).isEmpty());

    // A wrong password is said so, with what Gmail and Outlook.com need.
    messages.yes = true;
    putIn(server, u"wrong"_s, 0, false);
    const QString problem = dialog->findChild<QLabel*>(u"problemLabel"_s)->text();
    EXPECT_TRUE(problem.contains(u"refused the user name or the password"_s))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains(u"app password"_s));
}

// With "Remember in the system keyring" the password goes to the Secret Service and
// nowhere else; the next upload, and the command line, take it from there.
TEST_F(PutInAccountTest, TheKeyringKeepsThePasswordAndNothingElseDoes) {
    if (qEnvironmentVariableIsEmpty("STATIONERY_KEYRING_TEST"))
        GTEST_SKIP() << "runs under gnome-keyring, as the keyring_holds_the_password test";
    DovecotServer server;
    ASSERT_TRUE(server.started()) << server.whyNotStarted().toStdString();
    messages.yes = true;
    putIn(server, DovecotServer::password(), 0, true);
    ASSERT_EQ(status(), u"Put in the folder \"Templates\" of tester@127.0.0.1."_s);
    const mail_account::Account account{"127.0.0.1", server.imapsPort(),
                                        mail_account::Security::SslTls, "tester"};
    EXPECT_EQ(mail_account::PasswordStore::read(account), DovecotServer::password());
    EXPECT_FALSE(settingsFile().contains(DovecotServer::password()));
    // The keyring lists the entry by the program and the account.
    QProcess search;
    search.start(u"secret-tool"_s, {u"search"_s, u"--all"_s, u"user"_s,
                                    u"imap:tester@127.0.0.1:%1"_s.arg(server.imapsPort())});
    ASSERT_TRUE(search.waitForFinished(10000));
    const QString listed = QString::fromUtf8(search.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(u"label = Stationery Editor: mail account tester@127.0.0.1"_s))
        << listed.toStdString();

    // The field left empty; the same stationery again replaces its copy once asked.
    messages.asked.clear();
    putIn(server, QString(), 0, true);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].text.contains(u"An earlier copy of this stationery"_s));
    EXPECT_TRUE(status().endsWith(u"The earlier copy was taken out."_s)) << status().toStdString();
    EXPECT_EQ(server.messageFiles(u"Templates"_s).size(), 1);

    QProcess command;
    command.start(QStringLiteral(STATIONERY_EDITOR),
                  {u"--upload"_s,
                   u"imaps://tester@127.0.0.1:%1/Templates"_s.arg(server.imapsPort()),
                   u"--trust-certificate"_s, server.fingerprint(), scratchPath(u"page.htm"_s)});
    ASSERT_TRUE(command.waitForFinished(30000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    EXPECT_EQ(server.messageFiles(u"Templates"_s).size(), 2); // the command line keeps both
}

} // namespace

namespace {

// stationery-editor --upload, as scripts use it: the answer in the exit status and on
// standard error, and nothing stored on any failure.
TEST(UploadCommand, PutsTheTemplateOrSaysWhyNot) {
    DovecotServer server;
    ASSERT_TRUE(server.started()) << server.whyNotStarted().toStdString();
    QTemporaryDir folder;
    const QString page = folder.filePath(u"page.htm"_s);
    stationery::StationerySettings s;
    stationery::StationeryWriter::save(page.toStdString(), s);
    const QString account = u"imaps://tester@127.0.0.1:%1/"_s.arg(server.imapsPort());
    const struct {
        QStringList arguments;
        QByteArray input;
        int status;
        QString said;
    } cases[] = {
        {{account, u"--password-stdin"_s, u"--trust-certificate"_s,
          server.fingerprint().remove(u':').toLower()},
         "correct-horse\n",
         0,
         u"Put in the folder \"Drafts\" of tester@127.0.0.1."_s},
        {{account, u"--password-stdin"_s},
         "correct-horse\n",
         1,
         u"--trust-certificate "_s + server.fingerprint()},
        {{account, u"--trust-certificate"_s, server.fingerprint()},
         {},
         1,
         u"No password for tester@127.0.0.1"_s},
        {{account + u"Templates"_s, u"--password-stdin"_s, u"--trust-certificate"_s,
          server.fingerprint()},
         "wrong\n",
         1,
         u"refused the user name or the password"_s},
        {{u"imaps://tester:secret@127.0.0.1/"_s},
         {},
         1,
         u"A password never goes on the command line"_s},
        {{u"https://tester@127.0.0.1/"_s}, {}, 1, u"is not an account"_s},
    };
    // An upload given its password needs no keyring: the program with its modules but
    // the keyring's puts the template all the same.
    const QTemporaryDir withoutKeyring;
    const QString built = QFileInfo(QStringLiteral(STATIONERY_EDITOR)).absolutePath() + u'/';
    for (const QString& name : {QFileInfo(QStringLiteral(STATIONERY_EDITOR)).fileName(),
                                u"stationery-mail.so"_s, u"stationery-pictures.so"_s})
        ASSERT_TRUE(QFile::copy(built + name, withoutKeyring.filePath(name)));
    const QString programs[] = {
        QStringLiteral(STATIONERY_EDITOR),
        withoutKeyring.filePath(QFileInfo(QStringLiteral(STATIONERY_EDITOR)).fileName())};
    for (const auto& c : cases)
        for (const QString& program : programs) {
            if (program != programs[0] && !c.input.startsWith("correct"))
                continue;
            QProcess command;
            command.setProcessEnvironment([] {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s); // no keyring to ask
                return environment;
            }());
            command.start(program, QStringList{u"--upload"_s} + c.arguments + QStringList{page});
            command.write(c.input);
            command.closeWriteChannel();
            ASSERT_TRUE(command.waitForFinished(30000));
            const QString said =
                QString::fromUtf8(command.readAllStandardOutput() + command.readAllStandardError());
            EXPECT_EQ(command.exitCode(), c.status) << program.toStdString() << said.toStdString();
            EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
            EXPECT_FALSE(said.contains(u"correct-horse"_s));
        }
    // Without it, the keyring's missing module is named, not taken for an empty keyring.
    QProcess keyringless;
    keyringless.start(programs[1], {u"--upload"_s, account, u"--trust-certificate"_s,
                                    server.fingerprint(), page});
    ASSERT_TRUE(keyringless.waitForFinished(30000));
    EXPECT_EQ(keyringless.exitCode(), 1);
    EXPECT_TRUE(keyringless.readAllStandardError().contains("its module could not be loaded"));
    EXPECT_EQ(server.messageFiles(u"Drafts"_s).size(), 2);
    EXPECT_TRUE(server.messageFiles(u"Templates"_s).isEmpty());
}

} // namespace

namespace {

// Escape while the message goes cancels the upload and says so, the dialog staying up
// until then; quitting meanwhile asks first. The folder choice says what Drafts means.
TEST_F(PutInAccountTest, LeavingDuringAnUploadAsksOrCancelsAndSaysSo) {
    BrokenImapServer server(u"stall-append"_s);
    ASSERT_GT(server.port(), 0);
    mail_account::AccountSettings::trustCertificate(
        {"127.0.0.1", server.port(), mail_account::Security::SslTls, "tester"},
        server.fingerprint().toStdString());
    trigger("putInMailAccountAction");
    auto* dialog = form->findChild<QWidget*>(u"mailAccountDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto* folder = dialog->findChild<QComboBox*>(u"folderChoice"_s);
    auto* note = dialog->findChild<QLabel*>(u"folderNote"_s);
    folder->setCurrentIndex(1);
    EXPECT_TRUE(note->text().contains(u"deletes a draft once it is sent"_s));
    folder->setCurrentIndex(0);
    EXPECT_FALSE(note->text().contains(u"deletes"_s));
    // A hint about empty fields goes once one is typed in; a long message never
    // squeezes the fields.
    dialog->findChild<QLineEdit*>(u"serverEdit"_s)->clear();
    dialog->findChild<QPushButton*>(u"putButton"_s)->click();
    auto* problem = dialog->findChild<QLabel*>(u"problemLabel"_s);
    EXPECT_EQ(problem->text(), u"Fill in the server and the user name."_s);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"serverEdit"_s), u"x"_s);
    EXPECT_TRUE(problem->isHidden());
    dialog->show();
    static_cast<MailAccountDialog*>(dialog)->showProblem(
        QString(u"A long reason. "_s).repeated(40));
    QApplication::processEvents();
    for (const char* name :
         {"serverEdit", "portSpin", "securityChoice", "userEdit", "passwordEdit", "folderChoice"}) {
        auto* field = dialog->findChild<QWidget*>(QLatin1String(name));
        EXPECT_GE(field->height(), field->sizeHint().height()) << name;
    }
    dialog->findChild<QLineEdit*>(u"serverEdit"_s)->setText(u"127.0.0.1"_s);
    dialog->findChild<QComboBox*>(u"securityChoice"_s)->setCurrentIndex(0);
    dialog->findChild<QSpinBox*>(u"portSpin"_s)->setValue(server.port());
    dialog->findChild<QLineEdit*>(u"userEdit"_s)->setText(u"tester"_s);
    dialog->findChild<QLineEdit*>(u"passwordEdit"_s)->setText(u"secret"_s);
    dialog->findChild<QPushButton*>(u"putButton"_s)->click();
    auto* progress = dialog->findChild<QWidget*>(u"uploadProgress"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !progress->isHidden(); }, 5000));
    // The server holds the message's start for a while.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.received().filter(u"APPEND"_s).size() == 1; }, 5000));

    messages.yes = false;
    EXPECT_FALSE(form->close());
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.asked[0].text.contains(u"Quitting now cancels it"_s));

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    problem->clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !problem->text().isEmpty(); }, 10000));
    EXPECT_EQ(problem->text(), u"Cancelled: the server kept nothing."_s);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace

namespace {

// An e-mail address as the user name, a password from standard input that never
// waits on the keyring (whose bus here answers nothing), a user name carrying a
// second command refused, and nothing left in the temporary folder.
TEST(UploadCommand, AddressesPasswordsOnInputAndHostileNames) {
    BrokenImapServer server(u"short-list"_s);
    ASSERT_GT(server.port(), 0);
    QTemporaryDir folder;
    QLocalServer silentBus; // takes connections and never says a word
    ASSERT_TRUE(silentBus.listen(folder.filePath(u"bus"_s)));
    const QString temporary = folder.filePath(u"tmp"_s);
    QDir().mkpath(temporary);
    const QString page = folder.filePath(u"page.htm"_s);
    stationery::StationeryWriter::save(page.toStdString(), stationery::StationerySettings{});
    const QString at = u"@127.0.0.1:%1/Templates"_s.arg(server.port());
    const struct {
        QString user;
        int status;
        QString said;
        QString login; // what the server is sent, or empty for no login
    } cases[] = {
        {u"me@example.com"_s, 0, u"Put in the folder \"Templates\""_s, u"LOGIN me@example.com"_s},
        {u"you%40example.com"_s, 0, u"Put in the folder"_s, u"LOGIN you@example.com"_s},
        {u"x%0D%0AX1%20DELETE%20INBOX"_s, 1, u"line break or another control character"_s, {}},
    };
    for (const auto& c : cases) {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s,
                           u"unix:path="_s + silentBus.fullServerName());
        environment.insert(u"TMPDIR"_s, temporary);
        command.setProcessEnvironment(environment);
        command.start(QStringLiteral(STATIONERY_EDITOR),
                      {u"--upload"_s, u"imaps://"_s + c.user + at, u"--password-stdin"_s,
                       u"--trust-certificate"_s, server.fingerprint(), page});
        command.write("secret\n");
        command.closeWriteChannel();
        ASSERT_TRUE(command.waitForFinished(20000)) << c.user.toStdString();
        const QString said =
            QString::fromUtf8(command.readAllStandardOutput() + command.readAllStandardError());
        EXPECT_EQ(command.exitCode(), c.status) << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        const QStringList logins = server.received().filter(u"LOGIN"_s);
        if (c.login.isEmpty())
            EXPECT_TRUE(logins.filter(u"DELETE"_s).isEmpty());
        else
            EXPECT_FALSE(logins.filter(c.login).isEmpty()) << logins.join(u'|').toStdString();
    }
    EXPECT_TRUE(QDir(temporary).isEmpty());

    // A certificate trusted in the window counts on the command line too.
    // (Written to the file the program reads: this process's settings may already have
    // taken another folder, as Qt settles it once.)
    ScopedVariable config{"XDG_CONFIG_HOME", folder.filePath(u"config"_s).toUtf8()};
    QSettings(folder.filePath(u"config/stationery-editor/stationery-editor.conf"_s),
              QSettings::IniFormat)
        .setValue(u"trustedCertificates/127.0.0.1:%1"_s.arg(server.port()), server.fingerprint());
    QProcess trusted;
    trusted.start(QStringLiteral(STATIONERY_EDITOR),
                  {u"--upload"_s, u"imaps://me"_s + at, u"--password-stdin"_s, page});
    trusted.write("secret\n");
    trusted.closeWriteChannel();
    ASSERT_TRUE(trusted.waitForFinished(20000));
    EXPECT_EQ(trusted.exitCode(), 0) << trusted.readAllStandardError().toStdString();
}

} // namespace
