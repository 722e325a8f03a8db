// The toolkit's messages through nested scopes: each sees a message first, hands on what it does not
// keep, and the handler of before comes back when the last scope ends.
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "desktop/message_scope.h"

namespace orvik {
namespace {

QStringList& heard()
{
    static QStringList lines;
    return lines;
}

void outside(QtMsgType, const QMessageLogContext&, const QString& message)
{
    heard() << "outside: " + message;
}

void outer_keeps_all(QtMsgType, const QMessageLogContext&, const QString& message)
{
    heard() << "outer: " + message;
}

void outer_passes_on(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    heard() << "outer: " + message;
    MessageScope::pass_on(type, context, message);
}

// Drops what starts with "quiet", hands on the rest.
void inner_drops_quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("quiet"))
        MessageScope::pass_on(type, context, message);
}

class MessageScopes : public ::testing::Test {
protected:
    void SetUp() override
    {
        heard().clear();
        before = qInstallMessageHandler(outside);
    }
    void TearDown() override { qInstallMessageHandler(before); }

    QtMessageHandler before = nullptr;
};

TEST_F(MessageScopes, TheNewestHearsFirstAndHandsOnToTheOneAroundIt)
{
    {
        const MessageScope outer(outer_passes_on);
        {
            const MessageScope inner(inner_drops_quiet);
            qWarning("quiet remark");
            qWarning("loud warning");
        }
        qWarning("after the inner scope");
    }
    qWarning("after both");
    EXPECT_EQ(heard(), (QStringList{"outer: loud warning", "outside: loud warning", "outer: after the inner scope",
                                    "outside: after the inner scope", "outside: after both"}));
}

TEST_F(MessageScopes, AScopeThatKeepsAMessageEndsItsWay)
{
    {
        const MessageScope outer(outer_keeps_all);
        const MessageScope inner(inner_drops_quiet);
        qWarning("loud warning");
    }
    EXPECT_EQ(heard(), QStringList{"outer: loud warning"});
    EXPECT_EQ(qInstallMessageHandler(outside), outside);
}

} // namespace
} // namespace orvik
