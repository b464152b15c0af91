// The small pieces the store trusts: name checks, the content hash, the metadata format and
// image recognition. Each is what stands between the page's input and a path or a file.
#include <gtest/gtest.h>

#include <string>

#include "article_names.h"
#include "article_store.h"
#include "flat_json.h"
#include "image_type.h"
#include "sha256.h"

namespace {

using namespace corvel::articles;

TEST(ArticleNames, OnlyNamesTheStoreMakesAreAccepted) {
    struct Case {
        std::string name;
        bool id, image;
    };
    const std::string hash(64, 'a');
    const Case cases[] = {
        {"mkq3z1a8-4fz0", true, false},
        {std::string(64, 'z'), true, false},
        {std::string(65, 'z'), false, false},
        {"", false, false},
        {"..", false, false},
        {"../etc", false, false},
        {"a/b", false, false},
        {"Abc", false, false},
        {"a b", false, false},
        {"a.b", false, false},
        {"文章", false, false},
        {std::string("a\0b", 3), false, false},
        {hash + ".png", false, true},
        {hash + ".jpg", false, true},
        {hash + ".svg", false, false},  // may carry scripts
        {hash + ".PNG", false, false},
        {hash.substr(1) + ".png", false, false},
        {"../" + hash.substr(3) + ".png", false, false},
        {std::string(63, 'a') + "g.png", false, false},
        {hash + ".png/..", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsArticleId(c.name), c.id) << c.name;
        EXPECT_EQ(IsImageName(c.name), c.image) << c.name;
    }
    // Made ids pass the check and sort by time in their first part.
    EXPECT_TRUE(IsArticleId(MakeArticleId(1733540000000, 0xFFFFFFFF)));
    EXPECT_TRUE(IsArticleId(MakeArticleId(0, 0)));
}

TEST(ArticleNames, SnapshotIdsRoundTripAndRejectEverythingElse) {
    SnapshotName parsed;
    const std::string sid = MakeSnapshotId(1733540000123, "format", 4321);
    EXPECT_TRUE(IsArticleId(sid));
    ASSERT_TRUE(ParseSnapshotId(sid, parsed));
    EXPECT_EQ(parsed.time, 1733540000123);
    EXPECT_EQ(parsed.reason, "format");
    EXPECT_EQ(parsed.chars, 4321);
    for (const char* bad :
         {"", "000001733540000-auto", "1733540000123-auto-1", "001733540000123-other-1",
          "001733540000123-auto-x", "001733540000123-auto-", "../01733540000123-auto-1",
          "00173354000012x-auto-1"}) {
        EXPECT_FALSE(ParseSnapshotId(bad, parsed)) << bad;
    }
}

TEST(ContentHash, MatchesPublishedSha256Vectors) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padding block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Sha256Hex(input), digest) << input.size();
}

TEST(FlatJson, TextSurvivesByteExactAndTornFilesAreRejected) {
    const std::string tricky = "引号\"反斜杠\\ 换行\n\r\t 控制\x01 表情😀 /斜杠";
    const FlatObject object{{"title", tricky},
                            {"time", std::int64_t{1733540000123}},
                            {"negative", std::int64_t{-5}},
                            {"flag", true}};
    const std::string text = WriteFlatJson(object);
    const std::optional<FlatObject> back = ReadFlatJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, object);
    // Escapes written by other tools.
    const auto escaped = ReadFlatJson(R"({"a":"\u4e2d\ud83d\ude00\/", "b" : false })");
    ASSERT_TRUE(escaped);
    EXPECT_EQ(FlatString(*escaped, "a"), "中😀/");
    EXPECT_FALSE(FlatBool(*escaped, "b"));
    EXPECT_EQ(FlatNumber(*escaped, "a"), 0);  // wrong type: the default

    for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
        EXPECT_FALSE(ReadFlatJson(text.substr(0, cut))) << "torn at " << cut;
    }
    for (const char* bad : {"[]", "{\"a\":[1]}", "{\"a\":{}}", "{\"a\":1}x", "{\"a\":\"\\q\"}",
                            "{\"a\":\"\\ud83d\\u0041\"}", "{a:1}"}) {
        EXPECT_FALSE(ReadFlatJson(bad)) << bad;
    }
}

TEST(ImageSniffing, GoesByWholeHeadersNotByNameOrFirstBytes) {
    using namespace std::string_literals;
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x03\x08\x02\0\0\0\0\0\0\0"s;
    const std::string jpeg =
        "\xFF\xD8\xFF\xE0\0\x06JFIF\xFF\xFF\xC0\0\x0b\x08\0\x03\0\x04\x01\x01\x11\0"s;
    const std::string gif = "GIF89a\x04\0\x03\0\0\0\0"s;
    const std::string webp = "RIFF\x0c\0\0\0WEBPVP8 \0\0\0\0"s;
    const std::string bmp = "BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"s +
                            std::string(24, '\0');
    const auto with = [](std::string bytes, std::size_t at, std::string_view put) {
        return bytes.replace(at, put.size(), put);
    };
    const std::pair<std::string, const char*> cases[] = {
        {png, "png"}, {jpeg, "jpg"}, {gif, "gif"}, {"GIF87a"s + gif.substr(6), "gif"},
        {webp, "webp"}, {bmp, "bmp"},
        {with(png, 12, "IDAT"), ""},                // no IHDR first
        {with(png, 16, "\0\0\0\0"s), ""},         // no width
        {with(png, 24, "\x03"), ""},               // a depth that does not exist
        {png.substr(0, 20), ""},                    // cut inside IHDR
        {jpeg.substr(0, 12), ""},                   // no frame marker
        {with(jpeg, 12, "\xDA"), ""},              // a scan before any frame
        {with(gif, 6, "\0\0"s), ""},               // a screen without width
        {with(gif, 10, "\x87"), ""},               // a colour table that is not there
        {"BM" + std::string(30, '\0'), ""},         // a private key named x.bmp
        {"BM-----BEGIN OPENSSH PRIVATE KEY-----", ""},
        {with(bmp, 2, "\x37"), ""},                // its size is not the file's
        {with(bmp, 14, "\x29"), ""},               // a bitmap header that does not exist
        {with(webp, 12, "VP9 "), ""},               // no picture chunk
        {with(webp, 4, "\xff"), ""},               // longer than the file
        {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), ""},  // a sound file
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", ""},
        {"", ""},
    };
    for (const auto& [bytes, extension] : cases) {
        const std::optional<ImageType> type = SniffImage(bytes);
        EXPECT_EQ(type ? type->extension : "", extension) << testing::PrintToString(bytes);
    }
}

TEST(ShownCharacters, CountsWhatThePageShowsWithoutBlanks) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0},
        {"<p>新品 发布</p>", 4},
        {"<p class=\"a b\">ab</p>\n<p>&nbsp;c&amp;d</p>", 5},
        {"<img src=\"x.png\" alt=\"图\">", 0},
        {"全角\xE3\x80\x80空格\xC2\xA0x", 5},
        {"a & b", 3},
        {"<p>unclosed", 8},
        {"<p", 0},
    };
    for (const auto& [html, count] : cases) EXPECT_EQ(CountShownCharacters(html), count) << html;
}

}  // namespace
