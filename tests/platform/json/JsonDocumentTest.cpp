/*
 * Checks the reading side of JSON: parsing a text into a document, walking it through light views,
 * and removing white space without parsing. Views do not throw on a missing member or a wrong
 * type; the getters return a fallback, so a long path can be followed without a check at each
 * step. Views taken from a document go on working after the document is moved.
 */
#include "platform/json/JsonDocument.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{

using platform::JsonDocument;

TEST(JsonDocumentTest, KeepsMemberOrderAndValueTypes)
{
    const auto doc = JsonDocument::parse(
        R"({"zeta": 1, "alpha": "x", "list": [1, 2.5, true, null], "tick": 638400000000000001, "money": "150"})");
    ASSERT_TRUE(doc.ok()) << doc.error();
    const auto root = doc.root();
    // "zeta" comes before "alpha", so names kept in sorted order would fail here.
    EXPECT_EQ(root.memberNames(), (std::vector<std::string>{"zeta", "alpha", "list", "tick", "money"}));
    // This number is above 2^53 and would be rounded if it passed through a double.
    EXPECT_EQ(root["tick"].getInt64(), 638400000000000001);
    EXPECT_EQ(root["alpha"].getString(), "x");
    EXPECT_EQ(root["list"].size(), 4u);
    EXPECT_TRUE(root["list"][0].isInteger());
    EXPECT_DOUBLE_EQ(root["list"][1].getDouble(), 2.5);
    EXPECT_TRUE(root["list"][2].getBool());
    EXPECT_TRUE(root["list"][3].isNull());
    // scalarText gives a string without its quotes and a number as its digits, so "150" and 150
    // read alike.
    EXPECT_EQ(root["money"].scalarText(), "150");
    EXPECT_EQ(root["zeta"].scalarText(), "1");
    EXPECT_EQ(root.dump(),
              R"({"zeta":1,"alpha":"x","list":[1,2.5,true,null],"tick":638400000000000001,"money":"150"})");
}

TEST(JsonDocumentTest, GettersFallBackInsteadOfThrowing)
{
    const auto doc = JsonDocument::parse(R"({"n": 5, "s": "text", "big": 99999999999, "list": [1]})");
    const auto root = doc.root();
    EXPECT_EQ(root["s"].getInt(-1), -1);
    EXPECT_EQ(root["n"].getString("none"), "none");
    EXPECT_EQ(root["big"].getInt(-1), -1); // does not fit an int
    EXPECT_EQ(root["big"].getInt64(), 99999999999);
    EXPECT_FALSE(root["missing"].exists());
    // Indexing a missing value gives another missing value, so the fallback of the last getter is
    // what comes out.
    EXPECT_EQ(root["missing"]["deeper"][3].getString("f"), "f");
    EXPECT_FALSE(root["list"][1].exists());
    EXPECT_FALSE(root["n"]["child"].exists());
    EXPECT_EQ(root["list"].memberNames().size(), 0u);
}

TEST(JsonDocumentTest, MalformedTextGivesAnErrorAndAnEmptyRoot)
{
    const auto doc = JsonDocument::parse(R"({"secret": "abc", )");
    EXPECT_FALSE(doc.ok());
    EXPECT_NE(doc.error().find("malformed JSON"), std::string::npos);
    // The message describes the fault without repeating values from the text.
    EXPECT_EQ(doc.error().find("abc"), std::string::npos) << doc.error();
    EXPECT_FALSE(doc.root().exists());
    EXPECT_EQ(doc.root()["secret"].getString("fallback"), "fallback");
}

TEST(JsonDocumentTest, ViewsSurviveMovingTheDocument)
{
    auto doc = JsonDocument::parse(R"({"a": {"b": 3}})");
    // Both views are taken before the move and used after it, so they must not refer to the `doc`
    // object itself but to data that moves along with it.
    const auto inner = doc.root()["a"];
    const auto root = doc.root();
    JsonDocument moved = std::move(doc);
    EXPECT_EQ(inner["b"].getInt(), 3);
    EXPECT_EQ(root["a"]["b"].getInt(), 3);
}

struct MinifyCase
{
    const char* text;
    const char* minified;
};

void PrintTo(const MinifyCase& c, std::ostream* out)
{
    testsupport::printCase(out, testsupport::caseName(c.text), {{"text", c.text}, {"minified", c.minified}});
}

class JsonMinifyTest : public ::testing::TestWithParam<MinifyCase>
{
};

TEST_P(JsonMinifyTest, RemovesWhiteSpaceOnlyOutsideStrings)
{
    EXPECT_EQ(JsonDocument::minify(GetParam().text), GetParam().minified);
}

// The third case has escaped quotes, which do not end the string. In the fourth the backslash is
// itself escaped, so the quote after it does end the string and the spaces that follow are
// removed. The last holds JSON inside a string, whose spaces and \n escapes must stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonMinifyTest,
    ::testing::Values(
        MinifyCase{"[ ]", "[]"},
        MinifyCase{"{ \"a b\" : \"x  y\\t z\" ,\n\t\"c\" : [ 1 , 2 ] }\r\n", "{\"a b\":\"x  y\\t z\",\"c\":[1,2]}"},
        MinifyCase{R"({"q": "say \"hi  there\" ", "r" : 1})", R"({"q":"say \"hi  there\" ","r":1})"},
        MinifyCase{R"({"p": "ends in \\" , "s": " x "})", R"({"p":"ends in \\","s":" x "})"},
        MinifyCase{"[{\"Game\" : \"{\\n  \\\"cash\\\": 5\\n}\"}]", "[{\"Game\":\"{\\n  \\\"cash\\\": 5\\n}\"}]"}),
    [](const auto& c) { return testsupport::caseName(c.param.text); });

TEST(JsonMinifyTest, MinifiedTextParsesToTheSameDocument)
{
    const std::string text = "{\n  \"name\" : \"  spaced  out  \",\n  \"list\" : [ 1,\n 2 ]\n}";
    const auto original = JsonDocument::parse(text);
    const auto minified = JsonDocument::parse(JsonDocument::minify(text));
    ASSERT_TRUE(minified.ok());
    // Comparing the dumps leaves out the layout of the two texts, so a difference would be one of
    // content or member order.
    EXPECT_EQ(minified.root().dump(), original.root().dump());
    EXPECT_EQ(minified.root()["name"].getString(), "  spaced  out  ");
}

} // namespace
