#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QUrl>

#include "records/RecordsStore.h"
#include "settings/Settings.h"
#include "tests/records/RecordsServer.h"

namespace {

// A server address holds no password and no connection keyword but the known ones; every
// text the user sees shows it without a secret (hunter2), and each value reaches the
// driver quoted as one value.
TEST(RecordsLocation, AddressIsRefusedWithAPasswordOrAnUnknownKeywordAndShownWithoutSecrets)
{
    const QString server = "postgresql://site@db.example.com/brackmere";
    const struct { const char* name; QString typed, refusal, shown, options; } addresses[] = {
        {"password before the host", "postgresql://site:hunter2@db.example.com/brackmere",
         "The address holds a password, which is never kept. Leave it out and give the password in one of three "
         "ways: a line in the password file ~/.pgpass, the environment variable PGPASSWORD, or typing it when the "
         "program asks for it.",
         server, ""},
        {"password keyword", server + "?sslmode=require&password=hunter2", "The address holds a password",
         server + "?sslmode=require", "sslmode='require'"},
        {"unknown keyword", server + "?options=-csearch_path%3Dhunter2",
         "The address holds the connection keyword options, which the program does not accept. Only these may "
         "follow the question mark: sslmode, sslrootcert, sslcert, sslkey, connect_timeout, application_name, "
         "target_session_attrs.",
         server, ""},
        {"semicolon in a value", server + "?application_name=a%3Bb",
         "The value of application_name in the address holds a semicolon", server + "?application_name=a;b",
         "application_name='a;b'"},
        {"across a network", server + "?sslmode=verify-full&sslrootcert=/etc/ssl/root.crt&connect_timeout=5", "",
         server + "?sslmode=verify-full&sslrootcert=/etc/ssl/root.crt&connect_timeout=5",
         "sslmode='verify-full';sslrootcert='/etc/ssl/root.crt';connect_timeout='5'"},
        {"value holding another keyword", server + "?application_name=log%20options%3D-cwork_mem%3D1MB", "",
         server + "?application_name=log options%3D-cwork_mem%3D1MB",
         "application_name='log options=-cwork_mem=1MB'"},
        {"value holding a quote and a backslash", server + "?application_name=it's%5C", "",
         server + "?application_name=it's%5C", "application_name='it\\'s\\\\'"},
    };
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.name);
        const RecordsLocation location = RecordsLocation::FromText(a.typed);
        EXPECT_EQ(location.problem().left(a.refusal.size()), a.refusal);
        EXPECT_EQ(location.problem().isEmpty(), a.refusal.isEmpty());
        EXPECT_EQ(location.shown(), a.shown);
        EXPECT_EQ(location.connectOptions(), a.options);
        if (a.refusal.isEmpty())
            continue;
        bool reached = true;
        const QString said = RecordsStore::TestConnection(location, reached);
        EXPECT_FALSE(reached);
        EXPECT_EQ(said, "The records server \"" + a.shown + "\" cannot be used: " + location.problem());
        EXPECT_FALSE(said.contains("hunter2"));
    }
}

TEST(RecordsLocation, PasswordKeptByAnOlderVersionLeavesTheSettings)
{
    Settings::SetRecordsLocation("postgresql://site@db.example.com/brackmere?password=hunter2");
    const RecordsLocation location = RecordsLocationForThisRun();
    EXPECT_TRUE(location.problem().startsWith("The address holds a password"));
    EXPECT_EQ(Settings::RecordsLocation(), "postgresql://site@db.example.com/brackmere");
    Settings::SetRecordsLocation({});
}

TEST(RecordsLocation, KeywordValueReachesTheServerAsOneValue)
{
    SKIP_WITHOUT_TEST_SERVER(true);
    QUrl uri(TestServerUri());
    uri.setQuery("application_name=log%20options%3D-cwork_mem%3D1MB");
    RecordsStore store;
    store.UseLocation(RecordsLocation::FromText(uri.toString()));
    store.OpenDatabase();
    QSqlQuery settings("SELECT current_setting('application_name'), current_setting('work_mem')", store.database());
    ASSERT_TRUE(settings.next());
    EXPECT_EQ(settings.value(0).toString(), "log options=-cwork_mem=1MB");
    EXPECT_EQ(settings.value(1).toString(), "4MB") << "the server's own setting";
}

}  // namespace
