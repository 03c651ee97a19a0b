/*
 * Feeds YAML to the engine's library and checks the objects that come out, or the ContentError
 * that names file, line and expectation. Most tests go through make, which adds the text as
 * guns.yaml, loads one template and instantiates it, with Gun as the component whose fields the
 * YAML fills. The later tests call the library directly, to see what it does on adding and what
 * only on finding. Two of them lay out a real folder, one with broken YAML, the other with files
 * and folders that cannot be read.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/content/fields.h"
#include "engine/engine.h"
#include "support/temp_dir.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

namespace {

struct Gun : Component {
    float range = 1;
    int shots = 1;
    Color glow;
    Template bullet = nullptr;
    std::vector<Ref<Object>> muzzles;

    // Ties each YAML key to a field. Keys not listed here are refused, apart from enabled, which
    // the library accepts besides these, and a field whose key is left out keeps its initial
    // value.
    void describe(Fields& fields) override {
        fields("range", range);
        fields("shots", shots);
        fields("glow", glow);
        fields("bullet", bullet);
        fields("muzzles", muzzles);
    }
};

class ContentTest : public testing::Test {
protected:
    ContentTest() { engine.library.addComponent<Gun>("Gun"); }

    Object& make(const std::string& name, const std::string& yaml) {
        engine.library.addTemplates(yaml, "guns.yaml");
        return instantiate(*loadTemplate(name));
    }

    Engine engine;
};

TEST_F(ContentTest, EveryInstanceIsLinkedToItsOwnChildren) {
    Object& first = make("tank", R"(
tank:
  components: {Gun: {muzzles: [turret/left, .], bullet: tank}}
  children:
    turret: {children: {left: {}}}
)");
    // The template names itself as its bullet, which is allowed because a reference makes no copy,
    // unlike a child. The paths in muzzles start at the object that holds the Gun, so the second
    // tank must find its own turret.
    Object& second = instantiate(*first.get<Gun>()->bullet);
    for (Object* tank : {&first, &second}) {
        EXPECT_EQ(tank->get<Gun>()->muzzles[0].get(), tank->find("turret/left"));
        EXPECT_EQ(tank->get<Gun>()->muzzles[1].get(), tank);
    }
}

TEST_F(ContentTest, ATemplateOverridesItsBaseAndFillsInItsParameters) {
    Object& fort = make("fort", R"(
turret:
  params: {size: 1, rounds: 2}
  scale: $size
  components: {Gun: {range: $size*10, shots: $rounds}}
  children:
    barrel: {position: [0, 1], scale: 3}
    flag: {}
heavy:
  base: turret
  with: {size: 1+1}
  children:
    barrel: {position: [0, 5]}
    flag: none
fort:
  children:
    - {base: heavy, with: {rounds: 7}}
)");
    Object& heavy = fort.child("heavy");
    // The parameter is worked out before it is used: (1+1)*10 = 20, where pasting the text 1+1*10
    // would give 11.
    EXPECT_EQ(heavy.get<Gun>()->range, 20);
    // Heavy does not mention rounds, yet fort can set it, since a template also takes the
    // parameters of its base.
    EXPECT_EQ(heavy.get<Gun>()->shots, 7);
    EXPECT_EQ(heavy.child("barrel").localPosition().y, 5);
    // Only the position is overridden, so the scale comes from turret's barrel.
    EXPECT_EQ(heavy.child("barrel").localScale().x, 3);
    EXPECT_EQ(heavy.find("flag"), nullptr);
}

TEST_F(ContentTest, ChildrenRepeatAndMirrorEachWithItsOwnIndex) {
    Object& wing = make("wing", R"(
wing:
  children:
    rib$i:
      position: [1, 0]
      repeat: {count: 2, from: 1, step: [10, 0]}
      children:
        rivet$i: {at: [[0, 1], [0, 2]]}
    tip$side: {position: [4, 1], rotation: [0, 30, 0], mirror: x}
)");
    // Each $i counts its own list: rib2 is the second rib, at 1 + 10 = 11, and rivet1 the second
    // offset, at height 2.
    EXPECT_EQ(wing.child("rib2/rivet1").position(), Vec3(11, 2, 0));
    EXPECT_EQ(wing.child("rib1/rivet0").position(), Vec3(1, 1, 0));
    const Vec3 right = wing.child("tip0").toWorld({1, 2, 3}), left = wing.child("tip1").toWorld({1, 2, 3});
    // Side 0 is the child as written and side 1 its mirror image. The point lies off every axis
    // and the child is rotated, so a twin with only its position flipped would fail.
    EXPECT_LT(distance(left, right * Vec3(-1, 1, 1)), 1e-5);
}

TEST_F(ContentTest, AFaultNamesFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> faults[] = {
        {"components: {Gun: {rnage: 2}}", "expected one of the keys enabled, range"},
        {"components: {Gun: {shots: 1.5}}", "expected a whole number"},
        {"components: {Gun: {range: 1/0}}", "expected a number"},
        {"components: {Gun: {glow: mauve}}", "expected a colour of the palette"},
        {"components: {Gun: {bullet: nothing}}", "expected the name of a template"},
        {"components: {Gnu: {}}", "expected the name of a component"},
        {"position: [1, 2, 3, 4]", "expected [x, y, z]"},
        {"layer: attic", "expected a layer"},
        {"base: broken", "does not build on itself"},
        {"children: [{base: broken}]", "does not contain itself"},
        {"children: [{base: sound, with: {size: 2}}]", "expected a parameter"},
        {"children: {a: {}, a: {}}", "expected a key that this map does not have"},
        {"position: [1, 2}", "expected YAML"},
    };
    for (const auto& [line, message] : faults) {
        EXPECT_THAT([&] { make("broken", "sound: {}\nbroken:\n  " + line); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("guns.yaml:3: "), HasSubstr(message))));
    }
}

TEST_F(ContentTest, ATemplateThatAsksForBillionsOfCopiesFailsAtItsOwnLine) {
    // Ten levels of aliases, each standing ten times for the one before.
    const auto nested = [](const std::string& first) {
        // Level 0 is the item itself and each later level holds ten of the level below, so level 9
        // alone stands for 10^9 copies in a few lines of text.
        std::string yaml = "  children:\n    - &a0 " + first + "\n";
        for (int level = 1; level < 10; ++level) {
            yaml += fmt::format("    - &a{} {{children: [", level);
            for (int i = 0; i < 10; ++i) yaml += fmt::format("{}*a{}", i ? ", " : "", level - 1);
            yaml += "]}\n";
        }
        return yaml;
    };
    // Nested repeats multiply: children and groups ask for 10000 * 10000 = 10^8. In offsets the
    // repeats make 9000 * 99 = 891,000, which at and mirror each double, to 3,564,000.
    const std::pair<const char*, std::string> bombs[] = {
        {"children", "  children: {row: {repeat: {count: 10000}, children: {cell: {repeat: {count: 10000}}}}}"},
        {"groups", "  shapes: [{group: [{box: 1, repeat: {count: 10000}}], repeat: {count: 10000}}]"},
        {"offsets",
         "  shapes: [{group: [{box: 1, at: [[0, 0], [1, 0]], mirror: x, repeat: {count: 9000}}], repeat: {count: "
         "99}}]"},
        {"aliases", nested("{}")},
        {"parameters", "  params: {n: 1}\n" + nested("{name: x$n}")},
    };
    for (const auto& [kind, bomb] : bombs) {
        engine.library.addTemplates("plain: {}\nbomb:\n" + bomb, "bombs.yaml");
        EXPECT_THAT([&] { engine.library.find("bomb"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("bombs.yaml:2: expected a template that makes at most"),
                                                      HasSubstr("\"bomb\" makes more, the last at bombs.yaml:"))))
            << kind;
        // A second search must fail as well, so a failed template may not stay behind as if it
        // were loaded.
        EXPECT_THROW(engine.library.find("bomb"), ContentError) << "again: " << kind;
    }
}

TEST_F(ContentTest, AFolderIsIndexedByNameAndItsFilesReadOnlyWhenWanted) {
    TempDir folder;
    folder.write("layers.yaml", "terrain: {number: 0}");
    folder.write("templates/a/good.yaml", "# guns\ngood:\n  base: plain\nplain: {}\n");
    folder.write("templates/bad.yaml", "\nbad: [\n");
    // Broken YAML in bad.yaml does not stop the folder from being added, nor good from being
    // found.
    engine.library.addFolder(folder.path());

    EXPECT_NE(engine.library.find("good"), nullptr);
    EXPECT_EQ(engine.library.find("a/good"), nullptr);
    // Finding good also used plain, its base. The broken file is still listed with its line, 2
    // because of the blank first one.
    const auto unused = engine.library.unusedTemplates();
    ASSERT_EQ(unused.size(), 1);
    EXPECT_EQ(std::pair(unused[0].name, unused[0].where),
              std::pair("bad"s, (folder.path() / "templates/bad.yaml:2").string()));
    EXPECT_THROW(engine.library.find("bad"), ContentError);
}

/// Root reads whatever it likes, so a test run by root looks as another user does.
bool asAnotherUser(const std::function<bool()>& look) {
    if (geteuid() != 0) return look();
    const pid_t child = fork();
    // The rights are given up in a child process, because the test could not take them back. The
    // group goes first, since setgid is refused once the user is no longer root. _exit skips the
    // exit handlers and buffered output copied from the parent.
    if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 && look() ? 0 : 1);
    // WIFEXITED does not take -1 for a normal exit, so if waitpid fills nothing in, the answer is
    // false.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ContentTest, AFileOrFolderThatCannotBeReadIsNamed) {
    TempDir folder;
    // Lets the other user pass through the folder, so that only ships can refuse him.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    folder.write("layers.yaml", "terrain: {number: 0}");
    folder.write("templates/ships/plane.yaml", "plane: {}\n");
    std::filesystem::create_symlink(folder.path() / "nowhere.yaml", folder.path() / "templates/ghost.yaml");
    // A new Engine for each call, so no library keeps anything from the last. An empty string
    // means that nothing was thrown.
    const auto faultOf = [&] {
        try {
            Engine other;
            other.library.addFolder(folder.path());
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(faultOf(), HasSubstr("templates/ghost.yaml: expected a file that can be read (No such file"));

    std::filesystem::remove(folder.path() / "templates/ghost.yaml");
    std::filesystem::permissions(folder.path() / "templates/ships", std::filesystem::perms::none);
    // Only the exit code comes back from the child process, so the message has to be compared
    // inside it.
    EXPECT_TRUE(asAnotherUser([&] {
        return faultOf().find("templates/ships: expected a folder that can be read (Permission denied)") !=
               std::string::npos;
    }));
    // Without these rights the folder could not be listed or emptied when the test is over.
    std::filesystem::permissions(folder.path() / "templates/ships", std::filesystem::perms::owner_all);
}

}  // namespace
