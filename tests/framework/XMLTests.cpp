/*
 * Tests the XML reader from text to tree: how whitespace, entities and attributes arrive, which
 * faults are refused and on what line, and how trees are compared and filtered. A parse returns a
 * document holding either a root or an error with its line, so tests check the root before using
 * it.
 */
#include "framework/xml/XMLTreeBuilder.h"

#include <gtest/gtest.h>

namespace
{

using kvXML::ParseXML;

TEST(XML, BuildsTheTreeInDocumentOrder)
{
    kvXML::CXMLTreeBuilder builder;
    const kvXML::Document document = builder.Build("<List size='-22' ratio='1.5'>\n"
                                                   "  <Label>\n  Bass &amp; treble\n</Label>\n"
                                                   "  <Blank> </Blank>\n"
                                                   "  <Group> <Step>0.1</Step> </Group>\n"
                                                   "</List>");
    ASSERT_TRUE(document.root) << document.error;
    EXPECT_TRUE(builder.IsBuildingDone());

    const kvXML::CXMLElement& root = *document.root;
    EXPECT_EQ(root.GetText(), "");
    EXPECT_EQ(root.GetChildText("Label"), "Bass & treble");
    // A lone space is kept in an element without children, but the spaces around Step inside Group
    // are dropped.
    EXPECT_EQ(root.GetChildText("Blank"), " ");
    EXPECT_EQ(root.GetChildText("Group"), "");
    EXPECT_EQ(root.GetChildren().back().GetChildNumber("Step"), 0.1);

    long number = 0;
    EXPECT_TRUE(root.GetAttrib("size", number));
    EXPECT_FALSE(root.GetAttrib("ratio", number));
    EXPECT_FALSE(root.GetAttrib("absent", number));
    // Both failed reads left the number from the first one untouched.
    EXPECT_EQ(number, -22);
}

TEST(XML, ReportsTheLineOfAFaultAndNoTree)
{
    std::string deep;
    for (int level = 0; level < 1000; ++level)
        deep += "<a>";

    // Besides broken structure, there are limits: an attribute value of 128 characters, a name of
    // 64 and a nesting of 1000 levels are all refused.
    const std::pair<std::string, unsigned long> faults[] = {
        {"", 1},
        {"<a>\n<b>\n</a>", 3},
        {"<a/>\n<b/>", 2},
        {"<a>\n<b c='" + std::string(128, 'x') + "'/></a>", 2},
        {"<" + std::string(64, 'a') + "/>", 1},
        {deep, 1},
    };
    for (const auto& [text, line] : faults)
    {
        const kvXML::Document document = ParseXML(text);
        EXPECT_FALSE(document.root) << text;
        EXPECT_EQ(document.status, KT_BAD_XML);
        EXPECT_NE(document.error, "");
        EXPECT_EQ(document.line, line) << text;
    }
}

TEST(XML, EqualityIsDeepAndOrdered)
{
    const kvXML::CXMLElement tree = ParseXML("<a x='1' y='2'><b><c>leaf</c></b><d/></a>").root.value();
    EXPECT_TRUE(IsSameXMLElement(tree, kvXML::CXMLElement(tree)));
    // In turn these change the order of attributes, the order of children, a text two levels down
    // and the number of children.
    for (const char* other : {"<a y='2' x='1'><b><c>leaf</c></b><d/></a>", "<a x='1' y='2'><d/><b><c>leaf</c></b></a>",
                              "<a x='1' y='2'><b><c>loaf</c></b><d/></a>", "<a x='1' y='2'><b><c>leaf</c></b></a>"})
        EXPECT_FALSE(IsSameXMLElement(tree, ParseXML(other).root.value())) << other;
}

TEST(XML, AFilterLeavesOutARefusedElementWithAllItHolds)
{
    const auto isWanted = [](const kvXML::CXMLElement& element) { return !element.GetAttrib("skip"); };
    // The nested c elements check that skipping lasts until b itself closes; the text y goes with
    // it, while x stays.
    const kvXML::Document filtered = ParseXML("<a>x<b skip='1'>y<c><c/></c></b><d skip='1'/><e/></a>", isWanted);

    ASSERT_TRUE(filtered.root);
    EXPECT_TRUE(filtered.root == ParseXML("<a>x<e/></a>").root);
    // Skipped content must still be well formed, so the unclosed c fails the whole parse.
    EXPECT_FALSE(ParseXML("<a><b skip='1'><c></b></a>", isWanted).root);
}

} // namespace
