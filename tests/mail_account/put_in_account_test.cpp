// File > Put in Mail Account through the window, against a throwaway Dovecot: the
// controls found by name, the outcome read from the server, the status bar and the
// settings file. The keyring case runs under a real Secret Service (gnome-keyring in
// its own D-Bus session, started by the test's wrapper script).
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
#include <QLabel>
#include <QLineEdit>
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
        s.ImagePath = picture.toStdString();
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

    putIn(server, QString(), 0, true); // the field left empty
    EXPECT_EQ(server.messageFiles(u"Templates"_s).size(), 2);

    QProcess command;
    command.start(QStringLiteral(STATIONERY_EDITOR),
                  {u"--upload"_s,
                   u"imaps://tester@127.0.0.1:%1/Templates"_s.arg(server.imapsPort()),
                   u"--trust-certificate"_s, server.fingerprint(), scratchPath(u"page.htm"_s)});
    ASSERT_TRUE(command.waitForFinished(30000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    EXPECT_EQ(server.messageFiles(u"Templates"_s).size(), 3);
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
    for (const auto& c : cases) {
        QProcess command;
        command.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s); // no keyring to ask
            return environment;
        }());
        command.start(QStringLiteral(STATIONERY_EDITOR),
                      QStringList{u"--upload"_s} + c.arguments + QStringList{page});
        command.write(c.input);
        command.closeWriteChannel();
        ASSERT_TRUE(command.waitForFinished(30000));
        const QString said =
            QString::fromUtf8(command.readAllStandardOutput() + command.readAllStandardError());
        EXPECT_EQ(command.exitCode(), c.status) << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(said.contains(u"correct-horse"_s));
    }
    EXPECT_EQ(server.messageFiles(u"Drafts"_s).size(), 1);
    EXPECT_TRUE(server.messageFiles(u"Templates"_s).isEmpty());
}

} // namespace
