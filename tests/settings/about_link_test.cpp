// The About link: what may be handed on to be opened, and the shipped page found from where the
// program is, installed (bin/ beside share/hexorbit/) or in its build tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/shipped_files.hpp"
#include "settings/link_config.hpp"
#include "store/store_test_support.hpp"

namespace hx {
namespace {

TEST(AboutLink, OnlyWebLinksAndPagesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  } const cases[] = {
      {"https://hexorbit.example.org/about", true},
      {"http://127.0.0.1:8080/about.html", true},
      {"file:///usr/share/hexorbit/about.html", true},
      {"about.html", true},
      {"", false},
      {"file:///usr/bin/hexorbit", false},            // not a page: could run a program
      {"file:///tmp/a page.html", false},             // unencoded space
      {"javascript:alert(1).html", false},
      {"../about.html", false},
      {"sub/about.html", false},
      {".about.html", false},
      {"ftp://example.org/about.html", false},
      {"https://example.org/\x01", false},
  };
  for (const Case& c : cases) EXPECT_EQ(links::isOpenable(c.url), c.opens) << c.url;
}

TEST(AboutLink, AnOverrideMustBeAWebLink) {
  EXPECT_EQ(links::aboutFrom(nullptr, "about.html"), "about.html");
  EXPECT_EQ(links::aboutFrom("", "about.html"), "about.html");
  EXPECT_EQ(links::aboutFrom("https://a.example/x", "about.html"), "https://a.example/x");
  EXPECT_EQ(links::aboutFrom("file:///etc/passwd.html", "about.html"), "about.html");
}

TEST(AboutLink, TheShippedPageIsFoundBesideTheProgram) {
  const test::TempDir dir;
  const auto bin = dir / "usr/bin";
  std::filesystem::create_directories(bin);
  EXPECT_FALSE(findShipped(bin, "../share/hexorbit", "about.html"));

  // A build tree: the page sits beside the program.
  test::writeBytes(bin / "about.html", "build");
  EXPECT_EQ(findShipped(bin, "../share/hexorbit", "about.html"), bin / "about.html");

  // Installed: share/hexorbit wins over a stray copy in bin/.
  std::filesystem::create_directories(dir / "usr/share/hexorbit");
  test::writeBytes(dir / "usr/share/hexorbit/about.html", "installed");
  EXPECT_EQ(findShipped(bin, "../share/hexorbit", "about.html"), dir / "usr/share/hexorbit/about.html");

  // A folder of that name is no page.
  std::filesystem::create_directories(dir / "opt/bin/about.html");
  EXPECT_FALSE(findShipped(dir / "opt/bin", "../share/hexorbit", "about.html"));
}

TEST(AboutLink, FileAddressesAreEncoded) {
  EXPECT_EQ(fileUrl("/usr/share/hexorbit/about.html"), "file:///usr/share/hexorbit/about.html");
  EXPECT_EQ(fileUrl("/home/a b/#1/игра.html"), "file:///home/a%20b/%231/%D0%B8%D0%B3%D1%80%D0%B0.html");
  EXPECT_TRUE(links::isOpenable(fileUrl("/home/a b/#1/игра.html")));
}

}  // namespace
}  // namespace hx
