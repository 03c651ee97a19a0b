/*
 * Draws small scenes through Graphics, reads the pixels back as Bitmaps and checks them by colour,
 * by count or against a second drawing; the last few tests measure outlines, picture files and
 * letters without a scene. The fixture sets up a camera and a black sky, add() turns a definition
 * into a started object, and picture() draws and captures in one go. The quality level is kept
 * outside the engine, so a test that raises it relies on the fixture's destructor to put it back.
 * The figures from graphics.load() belong to the latest picture, so a baseline has to be read
 * before the next one is drawn.
 */
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <ranges>

#include "engine/base/share_folder.h"
#include "engine/engine.h"
#include "engine/math/polygon.h"
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/render/sprite.h"
#include "engine/ui/paint.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;

const Vec2 wide{320, 180};
constexpr Pixel skyPixel{0, 0, 0, 255};
constexpr Pixel whitePixel{255, 255, 255, 255};

class RenderTest : public testing::Test {
protected:
    RenderTest() {
        engine.library.addFolder(shareFolder() / "content");
        camera = &add("{position: [0, 0, -91.5], components: {Camera: {}, Sky: {top: black, horizon: black}}}");
    }
    ~RenderTest() override { setQualityLevel(0); }

    // Each call registers its definition under a fresh name, so several objects in one test never
    // share a template. Starting what is pending here lets a test draw the object without stepping
    // the engine first.
    Object& add(const std::string& definition) {
        const std::string name = "thing" + std::to_string(++made);
        engine.library.addTemplates(name + ": " + definition);
        Object& object = instantiate(*loadTemplate(name));
        engine.scene.startPending();
        return object;
    }

    Bitmap picture(Vec2 size = wide, float blend = 1, const Graphics::Overlay& overlay = {}) {
        graphics.draw(size, blend, overlay);
        return graphics.capture();
    }

    /// The pixel that shows a point of the play plane, counted from the middle of the view.
    Pixel at(float x, float y, float blend = 1) {
        // Half the 180 rows show 24.52 units of the play plane, about 3.67 pixels a unit. A point
        // at x 20 falls on column 233; y is subtracted because rows count downwards.
        constexpr float pixelsPerUnit = 90 / 24.52f;
        return picture(wide, blend).at(roundToInt(160 + x * pixelsPerUnit), roundToInt(90 - y * pixelsPerUnit));
    }

    Engine engine;
    // Members are built in this order and destroyed in reverse, so the Offscreen is there before
    // Graphics is made and outlives it. Its size takes in the largest window drawn by the tests,
    // 480 wide and 240 high.
    Offscreen offscreen{{480, 240}};
    Graphics graphics;
    Object* camera;
    int made = 0;
};

TEST_F(RenderTest, ThePlayAreaShowsWholeInEveryWindow) {
    add("{shapes: [{box: [86, 48, 0.01], glow: 1}]}");
    // At 3.67 pixels a unit the box of 86 by 48 covers 316 by 176 pixels. A taller or wider window
    // must not change that, while one half as wide halves both sides.
    const std::pair<Vec2, Vec2> windowAndArea[] = {
        {{320, 180}, {316, 176}}, {{320, 240}, {316, 176}}, {{480, 180}, {316, 176}}, {{160, 240}, {158, 88}}};
    for (const auto& [window, area] : windowAndArea) {
        const Bitmap drawn = picture(window);
        Vec2 lit(0);
        for (int x = 0; x < drawn.width; ++x) lit.x += drawn.at(x, drawn.height / 2) == whitePixel;
        for (int y = 0; y < drawn.height; ++y) lit.y += drawn.at(drawn.width / 2, y) == whitePixel;
        EXPECT_NEAR(lit.x, area.x, 1) << window.x << " x " << window.y;
        EXPECT_NEAR(lit.y, area.y, 1) << window.x << " x " << window.y;
    }
    // The picture does not widen without end: at 180 rows it stops at 396 columns, 2.2 times its
    // height, and the rest of a 480 window is left at the sides.
    EXPECT_EQ(pictureArea({480, 180}).size(), Vec2(396, 180));
}

TEST_F(RenderTest, TheHighestCameraDrawsWhileItIsEnabled) {
    add("{position: [20, 10, 0], shapes: [{box: 4, glow: 1}]}");
    // The second camera looks straight at the box, so the middle of the view is white while it
    // draws. From the first camera the middle is empty and the box is found at 20, 10, which tells
    // the two views apart.
    Object& scenic = add("{position: [20, 10, -50], components: {Camera: {depth: 1}}}");
    EXPECT_EQ(at(0, 0), whitePixel);
    scenic.get<Camera>()->setEnabled(false);
    EXPECT_EQ(at(0, 0), skyPixel);
    EXPECT_EQ(at(20, 10), whitePixel);
}

TEST_F(RenderTest, AMirroredModelIsLitLikeAPlainOne) {
    Object& ball = add("{shapes: [{sphere: 10, sides: 8, colour: red}]}");
    const Pixel plain = at(-2, 2);
    // One, two and three mirrored axes. An odd number turns the winding of the faces over and an
    // even number does not, so both cases have to give the same light.
    for (const Vec3& scale : {Vec3(-1, 1, 1), Vec3(1, -1, -1), Vec3(-1)}) {
        ball.setLocalScale(scale);
        EXPECT_NEAR(at(-2, 2).r, plain.r, 3);
    }
}

TEST_F(RenderTest, AModelTooLargeForSixteenBitIndicesStillDrawsItsLastFaces) {
    std::string shapes;
    // The spheres are there to use up vertices and stand in a row at y 20, from x -40 to -13,
    // clear of both pixels checked below. The box comes last, so its indices are the ones that
    // would no longer fit in 16 bits.
    for (int i = 0; i < 10; ++i) {
        shapes += "{sphere: 1, sides: 64, position: [" + std::to_string(i * 3 - 40) + ", 20, 0]}, ";
    }
    shapes += "{box: 4, position: [20, 0, 0], glow: 1}";
    // Makes sure that the model really has more than 65536 vertices once equal ones are shared;
    // with fewer, the test would pass without trying anything.
    ASSERT_GT(indexed(engine.models.read(Node::parse("\n[" + shapes + "]", "model.yaml"))->merged()).vertices.size(),
              size_t{1} << 16);
    add("{shapes: [" + shapes + "]}");
    EXPECT_EQ(at(20, 0), whitePixel);
    EXPECT_EQ(at(0, 0), skyPixel);
}

TEST_F(RenderTest, AMaterialTintsFlashesAndFadesItsOwnObjectOnly) {
    const std::string box = "shapes: [{box: 8, colour: white*0.4, glow: 1}, {box: 4, glow: 1}]}";
    Material& material = add("{position: [-20, 0, 0], " + box).get<MeshRenderer>()->material;
    add("{position: [20, 0, 0], " + box);

    // A grey of 0.4 gives 102. The tint leaves red alone and triples green to 306, which is held
    // at 255, while the second object built from the same text keeps its 102.
    material.color = {1, 3, 2, 1};
    EXPECT_EQ(at(-20, 0).r, 102);
    EXPECT_EQ(at(-20, 0).g, 255);
    EXPECT_EQ(at(20, 0).g, 102);
    // Half of 102 over the black sky is 51. The smaller white box inside would add to that if the
    // faded outer box did not hide it.
    material.color = white.withAlpha(0.5f);
    EXPECT_NEAR(at(-20, 0).r, 51, 2) << "the inner box shows through";
}

TEST_F(RenderTest, SpritesGoByDepthThenOrderThenOnTop) {
    add("{shapes: [{box: 10, colour: black, glow: 1}]}");
    add("{position: [0, 0, 20], components: {SpriteRenderer: {sprite: dot, size: 8}}}");
    EXPECT_EQ(at(0, 0), skyPixel);
    // At z 6 the sprite is behind the front face of the box, which is at z -5, so it shows through
    // onTop alone.
    Object& shot = add("{position: [0, 0, 6], components: {SpriteRenderer: {sprite: dot, size: 8, onTop: true}}}");
    EXPECT_EQ(at(0, 0), whitePixel);
    // Both sprites are now on top, and the black one at z 0 is nearer to the camera, so it covers
    // the white one at z 6. A higher sortingOrder then beats nearness.
    add("{components: {SpriteRenderer: {sprite: dot, size: 8, onTop: true, colour: black}}}");
    EXPECT_EQ(at(0, 0), skyPixel);
    shot.get<Renderer>()->sortingOrder = 1;
    EXPECT_EQ(at(0, 0), whitePixel);
}

TEST_F(RenderTest, PicturesBetweenStepsSmoothFlightButNotJumpsOrReuse) {
    Object& shot = add("{shapes: [{box: 1.5, glow: 1}]}");
    // Notes the poses that the next pictures blend from. Without this call there would be no
    // earlier place to draw the shot between.
    graphics.beforeStep();
    shot.setPosition({6, 0, 0});
    // Halfway between 0 and 6 the picture shows the shot at 3, while the object itself stays at 6:
    // blending must not write back to the scene.
    EXPECT_EQ(at(3, 0, 0.5f), whitePixel);
    EXPECT_EQ(shot.position(), Vec3(6, 0, 0));

    // Switched off and on, the shot has no earlier pose to blend from and is drawn where it is,
    // even at a blend of 0.5.
    shot.setActive(false);
    shot.setActive(true);
    EXPECT_EQ(at(6, 0, 0.5f), whitePixel);

    // A jump of 36 units in one step is not smoothed; halfway it would have been drawn at -12.
    graphics.beforeStep();
    shot.setPosition({-30, 0, 0});
    EXPECT_EQ(at(-30, 0, 0.5f), whitePixel);
}

TEST_F(RenderTest, DrawingBetweenStepsLeavesPlayAsItWas) {
    // Runs the same 45 steps with a given number of pictures after each and returns all the poses
    // on the way. Run once with no pictures and once with three, it must give exactly equal lists,
    // so animation, particles and the overlay may not leave a trace in the scene.
    const auto play = [this](int picturesPerStep) {
        Object& bird = add(R"({
            shapes: [{box: 2, glow: 1}],
            components: {Animation: {play: flap, clips: {flap: {loop: true, tracks: {
                wing: {turn: {0: 0, 0.5: [0, 0, 60], 1: 0}}, .: {move: {0: 0, 1: [30, 8]}}}}}}},
            children: {
                wing: {position: [2, 0], shapes: [{box: [3, 0.3, 1], colour: red}]},
                trail: {components: {Particles: {emitters: [{picture: dot, size: 2, life: 0.4, count: 6, loop: true}]}}}}})");
        // A copy of the scene's generator. If neither steps nor pictures draw from the original,
        // both give the same next number at the end; the answer is kept as a last vector of ones
        // or zeros, so it is compared along with the poses.
        Random untouched = engine.scene.random;
        std::vector<Vec3> poses;
        for (int step = 0; step < 45; ++step) {
            graphics.beforeStep();
            engine.step();
            for (int picture = 1; picture <= picturesPerStep; ++picture) {
                // With three pictures the blends are 1/3, 2/3 and 1. With none the loop does not
                // run, so nothing is divided by zero.
                graphics.draw(wide, static_cast<float>(picture) / picturesPerStep, paintUi);
            }
            for (const Object* part : {&bird, &bird.child("wing"), &bird.child("trail")}) {
                poses.insert(poses.end(), {part->position(), part->eulerAngles(), part->worldScale()});
            }
        }
        poses.emplace_back(engine.scene.random.next() == untouched.next());
        destroy(&bird);
        engine.step();
        return poses;
    };
    const std::vector<Vec3> unseen = play(0);
    EXPECT_EQ(play(3), unseen);
}

TEST_F(RenderTest, ABurstEndsAndPlaysAgainWhenItsObjectIsReused) {
    Object& blast = add("{components: {Particles: {emitters: [{picture: dot, size: 9, life: 0.2, opacity: 1}]}}}");
    EXPECT_EQ(at(0, 0), whitePixel);
    // A life of 0.2 seconds lasts 12 steps of a sixtieth of a second, so after 13 the burst is
    // over. Reactivating the object then starts it again with no step in between.
    for (int tick = 0; tick < 13; ++tick) engine.step();
    EXPECT_EQ(at(0, 0), skyPixel);
    blast.setActive(false);
    blast.setActive(true);
    EXPECT_EQ(at(0, 0), whitePixel);
}

TEST_F(RenderTest, LongSceneryIsCulledByStretchAndTilesNeverEnd) {
    add("{components: {Scenery: {}}, shapes: [{terrain: [[-3000, -15], [3000, -15]], glow: 1}]}");
    add("{components: {Scenery: {tile: 30}}, shapes: [{box: [30, 4, 1], position: [0, 15, 0], glow: 1}]}");
    // Points far along the terrain, where the box could not be seen unless its tile of 30 were
    // repeated. The sides of -43 and 43 lie just inside the edges of the view, which reaches about
    // 43.6 each way.
    for (const float x : {-2500.0f, 17.0f, 1234.0f}) {
        camera->setPosition({x, 0, -91.5f});
        for (const float side : {-43.0f, 0.0f, 43.0f}) {
            EXPECT_EQ(at(side, -20), whitePixel);
            EXPECT_EQ(at(side, 15), whitePixel);
        }
        // The terrain is 6000 long, so a low count shows that the stretches out of view were left
        // out of the last picture.
        EXPECT_LT(graphics.load().triangles, 1500);
    }
}

TEST_F(RenderTest, SceneryIsCutOffWhereItIsHidden) {
    // The height is measured in the world, not from the child at y -30: the boxes stand at y -20,
    // at 10, and from -20 to 20. The first is hidden whole, the second kept whole and the third
    // cut at -10.
    add("{components: {Scenery: {hiddenBelow: -10}}, children: [{position: [0, -30, 0], shapes: ["
        "{box: [4, 4, 1], position: [-20, 10, 0], glow: 1}, {box: [4, 4, 1], position: [0, 40, 0], glow: 1},"
        "{box: [4, 40, 1], position: [20, 30, 0], glow: 1}]}]}");
    EXPECT_EQ(at(-20, -20), skyPixel);
    EXPECT_EQ(at(0, 10), whitePixel);
    // A tall box keeps what reaches above the height, with no gap.
    for (const float y : {-9.5f, -5.0f, 0.0f, 15.0f}) EXPECT_EQ(at(20, y), whitePixel) << y;
    EXPECT_EQ(at(20, -10.5f), skyPixel);
    EXPECT_EQ(at(20, -15), skyPixel);
}

TEST_F(RenderTest, SceneryIsLeftOutWhileTheCameraIsOverAStretchWhereItIsHidden) {
    // Both ends of a stretch belong to it, so a stretch from 400 to 400 still hides at that one
    // place. The box reaches 1000 to each side and would otherwise be seen from all the places
    // tried.
    add("{components: {Scenery: {hiddenWhile: [[100, 200], [400, 400]]}}, shapes: [{box: [2000, 4, 1], glow: 1}]}");
    for (const auto& [x, isShown] : {std::pair{99.0f, true},
                                     {100.0f, false},
                                     {150.0f, false},
                                     {200.0f, false},
                                     {201.0f, true},
                                     {400.0f, false},
                                     {-150.0f, true}}) {
        camera->setPosition({x, 0, -91.5f});
        EXPECT_EQ(at(0, 0), isShown ? whitePixel : skyPixel) << x;
    }
}

TEST_F(RenderTest, HazeSparesThePlayPlaneAndHigherQualityAddsGlowAndDetail) {
    // Seen from 91.5 in front of the play plane, the far box at x 100 and z 300 appears near x 24.
    // It glows like the near one, so a darker pixel there comes from the haze.
    add("{shapes: [{box: 6, glow: 1}, {box: 30, glow: 1, position: [100, 0, 300]}]}");
    add("{components: {Scenery: {detail: 1}}, shapes: [{box: 6, glow: 1, position: [-20, 0, 0]}]}");
    EXPECT_EQ(at(0, 0), whitePixel);
    EXPECT_LT(at(24, 0).r, 200);
    // The near box ends at about 3.1 in the picture, so 3.6 is just outside it: black at quality
    // 0, lit by the spill of its glow at quality 1. The scenery with detail 1 is likewise left out
    // until then.
    EXPECT_EQ(at(3.6f, 0), skyPixel);
    EXPECT_EQ(at(-20, 0), skyPixel);
    setQualityLevel(1);
    EXPECT_GT(at(3.6f, 0).r, 10);
    EXPECT_EQ(at(-20, 0), whitePixel);
}

TEST_F(RenderTest, ThickHazeFadesIntoTheSkyBehindOnEveryRowAtEveryQuality) {
    add("{components: {Sky: {top: white, horizon: black, level: -0.5, haze: 1, hazeDepth: 1}}}");
    // A window taller than the play area, so that the picture does not start on the first row.
    const Vec2 tall{200, 240};
    // Fast paints the sky in bands of its own.
    std::vector<Bitmap> sky;
    // The bare sky is drawn at both qualities before the red wall exists, since the wall stays in
    // all later pictures.
    for (const int quality : {0, 1}) {
        setQualityLevel(quality);
        sky.push_back(picture(tall));
    }
    add("{shapes: [{box: [2000, 2000, 1], colour: red, position: [0, 0, 400]}]}");
    for (const int quality : {0, 1}) {
        setQualityLevel(quality);
        const Bitmap hazed = picture(tall);
        int differing = 0;
        for (int y = 0; y < hazed.height; ++y) {
            const Pixel want = sky[quality].at(100, y), got = hazed.at(100, y);
            // A row counts once if any channel is more than 2 off, so the wall's red shows up as a
            // number of rows.
            differing += std::abs(want.r - got.r) > 2 || std::abs(want.g - got.g) > 2 || std::abs(want.b - got.b) > 2;
        }
        EXPECT_EQ(differing, 0) << "at quality " << quality;
    }
    // Guards the comparison above, which a sky of one flat colour would pass too easily.
    EXPECT_NE(sky[0].at(100, 60), sky[0].at(100, 180));
    // Fast's bands follow the tiles of the picture, not its play area, and still make the same gradient.
    for (int y = 0; y < tall.y; ++y) {
        const Pixel fast = sky[0].at(100, y), good = sky[1].at(100, y);
        EXPECT_LE(std::max({std::abs(fast.r - good.r), std::abs(fast.g - good.g), std::abs(fast.b - good.b)}), 6)
            << "on row " << y;
    }
}

TEST_F(RenderTest, AFramebufferWithNoAlphaStillTakesWhatIsDrawnOverTheSky) {
    // As a window that was given no alpha channel: the picture is copied to it with what stands before the sky.
    GLuint framebuffer = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // GL_RGB8 stores no alpha, so whatever is written to that channel is lost, and blending by it
    // reads 1.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, roundToInt(wide.x), roundToInt(wide.y));
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, roundToInt(wide.x), roundToInt(wide.y));
    // This sets both the draw and the read binding, so drawing and reading back use the same
    // storage.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    add("{components: {Sky: {top: white, horizon: white}}}");
    add("{shapes: [{box: 6, glow: 1, colour: black}]}");
    // Black on a white sky, so a sky laid over the box would turn the middle white.
    EXPECT_LT(at(0, 0).r, 100);
    EXPECT_EQ(at(-30, 0), whitePixel);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &framebuffer);
}

TEST_F(RenderTest, APictureCoversAllOfWhatTheFramebufferHeldBefore) {
    add("{components: {Sky: {top: white, horizon: blue, level: -0.5, haze: 1, hazeDepth: 80}}}");
    Object& near = add("{shapes: [{box: 6, colour: red}]}");
    add("{shapes: [{box: 30, colour: green, position: [40, 0, 150]}]}");
    const Vec2 small{200, 120};
    // How far a picture is from the same drawn afresh, which draws over it.
    const auto offFresh = [](const Bitmap& a) {
        Graphics other;
        other.draw(Vec2(a.width, a.height));
        const Bitmap b = other.capture();
        int most = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            most = std::max({most, std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                             std::abs(a.pixels[i].b - b.pixels[i].b)});
        }
        return most;
    };

    // Nothing of the red box stays where it was.
    picture();
    near.setPosition({-30, 10, 0});
    EXPECT_LE(offFresh(picture()), 1);

    // Puts the level back to 0 afterwards, so that the picture under test is drawn at the same
    // quality as its fresh counterpart.
    const auto atGood = [&] {
        setQualityLevel(1);
        picture();
        setQualityLevel(0);
    };
    const struct {
        const char* what;
        std::function<void()> before;
    } earlier[] = {
        {"a picture of the same size", [&] { picture(); }},
        {"a picture of another size", [&] { picture(small); }},
        {"a picture at Good", atGood},
        {"a picture at Good, then one of another size", [&] { atGood(), picture(small); }},
    };
    for (const auto& [what, before] : earlier) {
        before();
        // Magenta occurs nowhere in the scene, so a pixel left unpainted stands out. The alpha of
        // 0.25 does the same for a blend that takes its weight from what was there before.
        glClearColor(1, 0, 1, 0.25f);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_LE(offFresh(picture()), 1) << "over what was left after " << what;
    }
}

TEST_F(RenderTest, AtFastAPictureLaidOutFromTheTopIsTheOneLaidOutFromTheFoot) {
    // Fails on a driver without the extension instead of passing over the comparison.
    ASSERT_TRUE(epoxy_has_gl_extension("GL_EXT_clip_control"));
    add("{components: {Sky: {top: white, horizon: blue, level: -0.3, haze: 0.9, hazeDepth: 120, "
        "bodies: [{picture: sun, at: [0.5, 0.5], size: 0.5, colour: yellow}]}}}");
    add("{shapes: [{box: [60, 4, 8], colour: red, position: [-10, -14, 0]}]}");
    // Far in the haze, turned over (its faces wind the other way), and see-through and hazed.
    add("{shapes: [{box: [40, 30, 10], colour: green, position: [30, 4, 160]}]}");
    add("{scale: [-1, 1, 1], shapes: [{sphere: 8, sides: 8, colour: orange, position: [20, -6, 20]}]}");
    add("{shapes: [{box: [30, 10, 4], colour: white, position: [0, 8, 60]}], "
        "components: {MeshRenderer: {colour: [white, 0.5]}}}");
    add("{position: [-25, 5, 10], components: {SpriteRenderer: {sprite: dot, size: 10}}}");
    // The fixture's own Graphics uses the default layout; this one, made with false, gives the
    // reference.
    Graphics fromTheFoot{false};
    // Wide, letterboxed at the sides, and with bars above and below.
    for (const Vec2& window : {wide, Vec2(480, 180), Vec2(200, 240)}) {
        fromTheFoot.draw(window);
        const Bitmap want = fromTheFoot.capture();
        // The first round draws over the reference picture and the second over its own, so neither
        // may depend on what the framebuffer held.
        for (int repeat = 0; repeat < 2; ++repeat) {
            const Bitmap got = picture(window);
            ASSERT_EQ(got.pixels.size(), want.pixels.size());
            int most = 0;
            for (size_t i = 0; i < got.pixels.size(); ++i) {
                const Pixel a = got.pixels[i], b = want.pixels[i];
                most = std::max(
                    {most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            }
            // The sky's bands follow the rows of tiles, which lie otherwise from the foot: a band's shade moves by a
            // few steps.
            EXPECT_LE(most, 4) << window.x << " x " << window.y << (repeat ? ", over the last" : "");
        }
    }
}

TEST_F(RenderTest, AVeilDimsTheNearestBackdropButNotThePlayPlane) {
    add("{components: {Sky: {top: black, horizon: black, veil: 2}}}");
    // At z 40 the second box is seen from 131.5 away, so its x of 28 appears near 20 in the
    // picture. Both glow white; the bounds below ask for it to be dimmed but not put out.
    add("{shapes: [{box: 6, glow: 1}, {box: 6, glow: 1, position: [28, 0, 40]}]}");
    EXPECT_EQ(at(0, 0), whitePixel);
    EXPECT_LT(at(20, 0).r, 128);
    EXPECT_GT(at(20, 0).r, 40);
}

TEST_F(RenderTest, ASunShowsWhereNothingStandsInFrontOfItAndNowhereElse) {
    add("{position: [-6, 0, 0], shapes: [{box: 6, colour: green}]}");
    std::vector<Pixel> box;
    for (const int quality : {0, 1}) {
        setQualityLevel(quality);
        // Column 138 is x -6, the middle of the box. Its colour is noted before there is a sun,
        // for each quality, as the two may light it differently.
        box.push_back(picture().at(138, 90));
    }
    // Wider than the picture is high, so that its opaque core takes in the whole box and sky on either side of it.
    for (const std::string kind : {"", ", additive: true"}) {
        add("{components: {Sky: {top: black, horizon: black, bodies: [{picture: sun, size: 3, colour: red" + kind +
            "}]}}}");
        for (const int quality : {0, 1}) {
            setQualityLevel(quality);
            const Bitmap drawn = picture();
            const std::string what = "at quality " + std::to_string(quality) + kind;
            EXPECT_EQ(drawn.at(138, 90), box[quality]) << "the box, which stands before it, " << what;
            EXPECT_EQ(drawn.at(175, 90), (Pixel{240, 68, 58, 255})) << "beside the box, in the palette's red, " << what;
            EXPECT_EQ(drawn.at(2, 2), skyPixel) << "beyond its picture " << what;
        }
    }
}

TEST_F(RenderTest, ClipsNestAndTextStaysWithinItsMeasure) {
    const TextStyle style{.size = 40};
    const Bitmap drawn = picture(wide, 1, [&](Painter& painter) {
        // The two clips overlap in x 10 to 20 and y 0 to 10, the one part that may be painted. The
        // three outside pixels are beyond the second clip, beyond the first, and below the first.
        painter.pushClip({{0, 0}, {20, 10}});
        painter.pushClip({{10, 0}, {40, 40}});
        painter.fill({Vec2(0), wide}, white);
        painter.popClip();
        painter.popClip();
        painter.text("HÜH", {100, 100}, style);
    });
    EXPECT_EQ(drawn.at(15, 5), whitePixel);
    for (const Pixel outside : {drawn.at(5, 5), drawn.at(25, 5), drawn.at(15, 15)}) EXPECT_EQ(outside, skyPixel);

    Bounds ink;
    // Starts below the white patch so that the ink measured is the text's alone. The dots of the Ü
    // are the tallest part, and they too must stay under the top of the line.
    for (int y = 50; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            if (drawn.at(x, y) != skyPixel) ink.add(Vec3(x, y, 0));
        }
    }
    EXPECT_NEAR(ink.min.x, 102, 2);
    EXPECT_NEAR(ink.max.x, 97 + textWidth("HÜH", style), 3);
    EXPECT_GE(ink.min.y, 100);
    EXPECT_LE(ink.max.y, 100 + lineHeight(style));
}

TEST_F(RenderTest, AClipEndsADrawOnlyWhereItCutsSomething) {
    // The comma makes sure that a picture is drawn before its load is read; what the scene costs
    // by itself is taken off the counts below.
    const int sceneDraws = (picture(), graphics.load().draws);
    const Rect clip{Vec2(0), Vec2(100)};
    const Bitmap drawn = picture(wide, 1, [&](Painter& painter) {
        painter.pushClip(clip);
        painter.fill({{10, 10}, {20, 20}}, white);
        painter.popClip();
        painter.fill({{200, 10}, {210, 20}}, white);
        painter.pushClip(clip);
        painter.fill({{90, 50}, {150, 60}}, white);
        // Turned by 90 degrees about its own middle, the square lands on itself, so its pixels are
        // easy to check while the painter still has a rotation to handle.
        painter.setRotation(90, {50, 30});
        painter.fill({{45, 25}, {55, 35}}, white);
        painter.setRotation(0);
        painter.popClip();
        painter.fill({{120, 150}, {130, 160}}, white);
    });
    // The first two share a draw; the third needs the scissor, which the turned square inside keeps; the last ends it.
    EXPECT_EQ(graphics.load().draws, sceneDraws + 3);
    for (const Pixel inside :
         {drawn.at(15, 15), drawn.at(205, 15), drawn.at(95, 55), drawn.at(50, 30), drawn.at(125, 155)}) {
        EXPECT_EQ(inside, whitePixel);
    }
    EXPECT_EQ(drawn.at(105, 55), skyPixel) << "cut where it leaves the clip";
}

TEST_F(RenderTest, PicturesOnManyPagesOfTheAtlasAreDrawnTogether) {
    // Letters this big fill a page of the atlas every few, so the last one lands pages after the first.
    const TextStyle style{.size = 380};
    const auto lastOfMany = [&](Painter& painter) {
        // Starts so far to the left that none of these letters shows, yet they still take up room
        // in the atlas before the Z does.
        painter.text("ABCDEFGHIJKLMNOPQRSTUVWXY", {-20000, 0}, style);
        painter.text("Z", {20, -150}, style);
    };
    const int sceneDraws = (picture(), graphics.load().draws);
    const Bitmap drawn = picture(wide, 1, lastOfMany);
    EXPECT_EQ(graphics.load().draws, sceneDraws + 1);

    Graphics fresh;
    // The same letter from a Graphics that has drawn nothing else, as the reference for its look.
    fresh.draw(wide, 1, [&](Painter& painter) { painter.text("Z", {20, -150}, style); });
    const Bitmap alone = fresh.capture();
    int inked = 0, differing = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            inked += alone.at(x, y) != skyPixel;
            differing += std::abs(alone.at(x, y).r - drawn.at(x, y).r) > 8;
        }
    }
    // Without this, two blank pictures would count as the same letter.
    EXPECT_GT(inked, 1000) << "the letter shows";
    EXPECT_EQ(differing, 0) << "and it is the same letter on its later page";
}

/// A picture with clear margins, and the same with a speck in each corner, so that it cannot be cut down.
class CutPictureTest : public RenderTest {
protected:
    // The disc and the rectangle leave clear margins on all sides, so "blob" can be cut down. The
    // specks touch all four corners, which forces "framedblob" to be drawn as a whole square: it
    // is the reference for the same ink. "clear" has a shape but no opacity, so nothing of it
    // shows.
    CutPictureTest() {
        const std::string ink = R"(<circle cx="30" cy="35" r="21" fill="#f80"/>
            <rect x="34" y="12" width="16" height="14" fill="#0af" fill-opacity="0.6"/>)";
        const std::string specks = R"(<rect width="1" height="1" fill="#fff"/><rect x="63" width="1" height="1"/>
            <rect y="63" width="1" height="1"/><rect x="63" y="63" width="1" height="1"/>)";
        const auto svg = [](const std::string& body) {
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)" + body + "</svg>";
        };
        folder.write("blob.svg", svg(ink));
        folder.write("framedblob.svg", svg(ink + specks));
        folder.write("clear.svg", svg(R"(<rect width="64" height="64" fill-opacity="0"/>)"));
        engine.library.sprites.addFolder(folder.path());
    }

    /// The largest difference of any channel, away from the corners given, where the specks may show.
    static int largestDifference(const Bitmap& a, const Bitmap& b, const std::vector<Vec2>& corners) {
        int largest = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const Vec2 centre(x + 0.5f, y + 0.5f);
                // A speck is 1 of 64 units, about 2.5 pixels at the sizes drawn, so a radius of 14
                // leaves it out with room to spare.
                if (std::ranges::any_of(corners, [&](Vec2 c) { return glm::distance(c, centre) < 14; })) continue;
                const Pixel p = a.at(x, y), q = b.at(x, y);
                largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        }
        return largest;
    }

    /// The corners of a square about the middle of the picture, upright and turned either way.
    static std::vector<Vec2> cornersTurned(float half, float degrees) {
        std::vector<Vec2> corners;
        // Listing both directions of the turn spares the callers from knowing which way is
        // positive, which differs between the painter, with y down, and the world, with y up.
        for (const float turn : {0.0f, degrees, -degrees}) {
            const Vec2 across(std::cos(toRadians(turn)), std::sin(toRadians(turn))), down(-across.y, across.x);
            for (const Vec2& corner : {Vec2(-half), Vec2(half, -half), Vec2(half), Vec2(-half, half)}) {
                corners.push_back(Vec2(160, 90) + across * corner.x + down * corner.y);
            }
        }
        return corners;
    }

    /// How many pixels differ from the sky.
    static int inked(const Bitmap& drawn) {
        return static_cast<int>(std::ranges::count_if(drawn.pixels, [](Pixel p) { return p != skyPixel; }));
    }

    TempDir folder;
};

TEST_F(CutPictureTest, APictureCutToWhatShowsLooksAsItDidWhole) {
    const Rect area = Rect::around({160, 90}, Vec2(160));
    const std::vector<Vec2> corners = cornersTurned(80, 30);
    struct Case {
        const char* name;
        Rect part;
        float degrees;
    };
    for (const auto& [name, part, degrees] :
         {Case{"upright", {Vec2(0), Vec2(1)}, 0}, Case{"mirrored", {{1, 0}, {0, 1}}, 0},
          Case{"upside down and turned", {{0, 1}, {1, 0}}, 30}}) {
        int triangles[2] = {};
        Bitmap drawn[2];
        for (const int framed : {0, 1}) {
            drawn[framed] = picture(wide, 1, [&](Painter& painter) {
                painter.setRotation(degrees, area.centre());
                painter.picture(*findSprite(framed ? "framedblob" : "blob"), area, white, part);
            });
            triangles[framed] = graphics.load().triangles;
        }
        EXPECT_GT(triangles[0], triangles[1]) << name << ": the round picture is drawn cut to more sides";
        // The disc alone has a radius of 52.5 pixels here, about 8660 in all, so this rules out
        // two blank pictures that agree.
        EXPECT_GT(inked(drawn[0]), 8000) << name;
        EXPECT_LE(largestDifference(drawn[0], drawn[1], corners), 2) << name;
    }
}

TEST_F(CutPictureTest, AMirroredTurnedCardCutToWhatShowsLooksAsItDidWhole) {
    Bitmap drawn[2];
    for (const int framed : {0, 1}) {
        Object& card =
            add(std::string("{rotation: [0, 0, 30], scale: [-1, 1, 1], components: {SpriteRenderer: {sprite: ") +
                (framed ? "framedblob" : "blob") + ", size: 40}}}");
        drawn[framed] = picture();
        // Takes the first card away before the second is drawn, or they would lie over each other.
        card.setActive(false);
    }
    // Half of the card's 40 units, in pixels: 20 * 90 / 24.52 is about 73.4.
    const std::vector<Vec2> corners = cornersTurned(20 * 90 / 24.52f, 30);
    EXPECT_GT(inked(drawn[0]), 4000);
    EXPECT_LE(largestDifference(drawn[0], drawn[1], corners), 2);
}

TEST_F(CutPictureTest, WhatShowsNothingIsNotDrawnAtAll) {
    const int scene = (picture(), graphics.load().triangles);
    struct Case {
        const char* name;
        const char* sprite;
        Rect area;
        Color color;
        Rect part;
    };
    // Of the cases below, the corner takes in the first 6.4 of the picture's 64 units, while its
    // ink begins at 9. The last area ends at x -150, left of the window. An equal triangle count
    // shows that they were dropped, not just drawn unseen.
    const Rect whole{Vec2(0), wide}, all{Vec2(0), Vec2(1)};
    for (const auto& [name, sprite, area, color, part] :
         {Case{"a clear picture", "clear", whole, white, all},
          Case{"a faded one", "blob", whole, Color{1, 0, 0, 0}, all},
          Case{"its clear corner", "blob", whole, white, {Vec2(0), Vec2(0.1f)}},
          Case{"one off screen", "blob", Rect::around({-200, 90}, Vec2(100)), white, all}}) {
        const Bitmap drawn =
            picture(wide, 1, [&](Painter& painter) { painter.picture(*findSprite(sprite), area, color, part); });
        EXPECT_EQ(graphics.load().triangles, scene) << name;
        EXPECT_EQ(inked(drawn), 0) << name;
    }
}

TEST(OutlineTest, HugsWhatShowsAndKeepsEdgesThatShowWhole) {
    const auto outlineOfDisc = [](int size, Vec2 centre, float radius) {
        Bitmap image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // A faint value is enough: the outline has to hold anything that is not fully
                // clear.
                if (glm::distance(Vec2(x + 0.5f, y + 0.5f), centre) < radius) image.at(x, y) = {9, 9, 9, 9};
            }
        }
        return std::pair(image, outlineOf(image));
    };
    // Whether a texel is drawn with all that the filtering takes from it, within the picture.
    const auto covers = [](const std::vector<Vec2>& outline, float size, int x, int y) {
        for (const Vec2& reach : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec2 corner = glm::clamp(Vec2(x + 0.5f, y + 0.5f) + reach, Vec2(0), Vec2(size));
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                if ((b.x - a.x) * (corner.y - a.y) - (b.y - a.y) * (corner.x - a.x) < -1e-3f) return false;
            }
        }
        return true;
    };

    const auto [disc, round] = outlineOfDisc(256, {120, 130}, 90);
    EXPECT_GE(round.size(), 8u) << "a large disc is cut off at its corners";
    // A regular octagon fills about 0.83 of the square around it and a disc about 0.79, so a limit
    // of 0.85 rules out a plain box.
    EXPECT_LT(areaOf(round), 0.85f * 184 * 184);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (disc.at(x, y) != Pixel{}) {
                ASSERT_TRUE(covers(round, 256, x, y)) << x << ", " << y;
            }
        }
    }

    const auto [small, boxed] = outlineOfDisc(32, {16, 16}, 6);
    EXPECT_EQ(boxed.size(), 4u) << "for a small one, more sides cost more than they save";
    // The outermost texel centres lie at 10.5 and 21.5; with a reach of 1 on each side that makes
    // 9.5 to 22.5, a side of 13.
    EXPECT_NEAR(areaOf(boxed), 13 * 13, 8);

    // The disc's centre is 6 above the foot, so the foot cuts through it.
    const auto [cutOff, pinned] = outlineOfDisc(256, {128, 250}, 90);
    EXPECT_THAT(pinned, testing::IsSupersetOf({Vec2(0, 256), Vec2(256, 256)}))
        << "the foot, which shows, keeps its corners";
    EXPECT_LT(areaOf(pinned), 0.5f * 256 * 256);

    EXPECT_THAT(outlineOf(Bitmap(8, 8)), testing::IsEmpty());
}

TEST(PictureCheck, NamesEachPictureThatCannotBeMeasuredOrDrawn) {
    TempDir folder;
    folder.write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="3"/></svg>)");
    const auto boxless =
        folder.write("boxless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="3"/></svg>)");
    // Begins like a PNG but has no valid content after the signature, so it fails on decoding,
    // whereas the SVG without a viewBox fails on its size. The sound dot.svg must not be named.
    const auto torn = folder.write("torn.png", "\x89PNG\r\n\x1a\n0000000000000000000000000");
    Sprites sprites;
    sprites.addFolder(folder.path());
    EXPECT_THAT(checkPictures(sprites), ElementsAre(boxless.string() + ":1: expected a picture with a viewBox",
                                                    torn.string() + ":1: expected a picture that can be drawn"));
}

TEST(TextTest, ALetterIsCutToItsInkWhereItStandsOnTheLine) {
    // Software drawing pays for every pixel of a letter's quad, so none is left without ink.
    for (const char32_t letter : {U'H', U'g', U'.', U'\u00dc'}) {
        for (const int outline : {0, 3}) {
            const Font::Glyph glyph = Font::of(true).render(letter, 40, outline);
            const Bitmap& image = glyph.image;
            ASSERT_GT(image.width * image.height, 0);
            const auto inkOnRow = [&](int y) {
                return std::ranges::any_of(std::views::iota(0, image.width),
                                           [&](int x) { return image.at(x, y).a > 0; });
            };
            const auto inkOnColumn = [&](int x) {
                return std::ranges::any_of(std::views::iota(0, image.height),
                                           [&](int y) { return image.at(x, y).a > 0; });
            };
            // Ink on the first and last row and column means that the image cannot be trimmed any
            // further.
            EXPECT_TRUE(inkOnRow(0) && inkOnRow(image.height - 1) && inkOnColumn(0) && inkOnColumn(image.width - 1))
                << static_cast<int>(letter);
            // From the pen on the baseline, y down.
            const float bottom = glyph.offset.y + static_cast<float>(image.height);
            if (letter == U'g') {
                EXPECT_GT(bottom, 5.0f + outline);
            } else {
                // These letters stand on the baseline at 0, so their ink ends there, or lower by
                // the width of the outline. A g hangs below the line and is tested apart.
                EXPECT_NEAR(bottom, outline, 1.5f) << static_cast<int>(letter);
            }
            EXPECT_LT(glyph.offset.y, letter == U'.' ? -2.0f : letter == U'g' ? -15.0f : -25.0f);
        }
    }
    EXPECT_EQ(Font::of(false).render(U'\u00a0', 40, 0).image.width, 0) << "a blank has no ink";
}

TEST(TextTest, WrapsAtLineFeedsBlanksAndWholeLetters) {
    const TextStyle style;
    // The line breaks at the blank before "six" and drops it, while two line feeds in a row leave
    // an empty line. With a width of 1 no letter fits, yet each line still takes a whole one and
    // does not split its two bytes.
    EXPECT_THAT(wrapText("one two six\n\nten", style, textWidth("one two", style) + 1),
                ElementsAre("one two", "six", "", "ten"));
    EXPECT_THAT(wrapText("жжж", style, 1), ElementsAre("ж", "ж", "ж"));
    // The bytes after the a begin a three-byte letter that is cut short; they are measured as a
    // single question mark.
    EXPECT_EQ(textWidth("a\xe2\x82", style), textWidth("a?", style));
}

}  // namespace
}  // namespace engine
