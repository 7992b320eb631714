/*
 * Checks which addresses may be handed to the system to open. The opener gets its launcher as a
 * function, so the tests record or refuse the launch and no program is started. A refused address
 * must not reach the launcher at all, while a launcher's own failure comes back in the result.
 */
#include "platform/device/UrlOpener.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using platform::UrlOpener;

struct UrlCase
{
    const char* url;
    bool opened;
};

void PrintTo(const UrlCase& c, std::ostream* out)
{
    testsupport::printCase(out, testsupport::caseName(c.url), {{"url", c.url}, {"opened", c.opened}});
}

class UrlOpenerTest : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(UrlOpenerTest, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> launched;
    const UrlOpener opener(
        [&](const std::string& url, std::string&)
        {
            launched.push_back(url);
            return true;
        });
    const auto result = opener.open(GetParam().url);
    EXPECT_EQ(result.ok, GetParam().opened) << GetParam().url;
    // The launcher gets the text exactly as given: the capitals of "HTTP" and the space in the
    // mail subject are kept.
    if (GetParam().opened)
        EXPECT_EQ(launched, std::vector<std::string>{GetParam().url});
    else
    {
        EXPECT_TRUE(launched.empty());
        EXPECT_FALSE(result.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UrlOpenerTest,
                         ::testing::Values(UrlCase{"https://example.com/faq", true},
                                           UrlCase{"HTTP://example.com/", true},
                                           UrlCase{"mailto:support@example.com?subject=Hello World", true},
                                           UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"/usr/bin/xterm", false}, UrlCase{"https://", false},
                                           UrlCase{"mailto:", false}, UrlCase{"https://a.com/\nrm -rf", false},
                                           UrlCase{"", false}, UrlCase{" https://a.com", false}),
                         [](const auto& c) { return testsupport::caseName(c.param.url); });

TEST(UrlOpenerFailureTest, LauncherFailureIsReported)
{
    const UrlOpener opener(
        [](const std::string&, std::string& error)
        {
            // The launcher explains its failure through the reference parameter, and open() passes
            // that text on unchanged.
            error = "no handler";
            return false;
        });
    const auto result = opener.open("https://example.com/");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no handler");
}

} // namespace
