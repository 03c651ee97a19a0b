/*
 * Builds rocks, ridges and terrain out of rings of points shifted at random. Each reader takes and
 * checks its fields at once and returns a function that fills a Surface later, so bad input fails
 * while the node is at hand. The random numbers start from a seed inside that function, which
 * makes the same description give the same shape each time. Their order counts too: one more draw
 * changes all that follow it.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/model/forms.h"

namespace engine {
namespace {

// The message in `readStep` repeats this number, so the two must change together.
constexpr float mostSteps = 2000;

uint64_t readSeed(Fields& fields) {
    return static_cast<uint64_t>(fields.valueOr("seed", 1));
}

// Written as a negated test so that a step that is not a number fails too. A length of 1000 with a
// step of 0.5 gives 2000 pieces and just passes.
float readStep(Fields& fields, float fallback, float length) {
    const float step = fields.valueOr("step", fallback);
    if (!(step > 0 && length / step <= mostSteps)) fields.node().fail("expected a step that gives at most 2000 pieces");
    return step;
}

// Rounds to the nearest count, so pieces may be a little longer or shorter than the step: 11 over
// 4 gives 3. Even a length of 0 gives one piece.
int stepsOver(float length, float step) {
    return std::max(1, roundToInt(length / step));
}

/// Rolls smoothly between 0 and 1, with a new height at every whole x.
float rolling(float x, uint64_t seed) {
    // Each height depends on the seed and the whole number alone, so the stretches on both sides
    // of it agree. The cast goes through a signed type because a negative float may not be
    // converted straight to an unsigned one.
    const auto heightAt = [seed](float whole) {
        return Random(seed * 7919 + static_cast<uint64_t>(static_cast<int64_t>(whole))).between(0, 1);
    };
    const float whole = std::floor(x), t = x - whole;
    // The weight is flat at both ends, so stretches join without a kink. At t = 0.25 it is 0.0625
    // * 2.5, about 0.16.
    return lerp(heightAt(whole), heightAt(whole + 1), t * t * (3 - 2 * t));
}

/// The points of an outline, with more put between those that lie further apart than a step.
std::vector<Vec2> subdivided(const std::vector<Vec2>& outline, float step) {
    // The outline must have a point. Each stretch adds its end but not its start, so corners come
    // once: from (0, 0) to (12, 0) with step 6 adds (6, 0) and (12, 0).
    std::vector<Vec2> points{outline.front()};
    for (size_t i = 1; i < outline.size(); ++i) {
        const int steps = stepsOver(length(Vec3(outline[i] - outline[i - 1], 0)), step);
        for (int j = 1; j <= steps; ++j) {
            points.push_back(lerp(outline[i - 1], outline[i], static_cast<float>(j) / static_cast<float>(steps)));
        }
    }
    return points;
}

// The measures of a stretch of ground. `front` and `back` are distances from the play plane at z =
// 0, while `floor` is a height.
struct Terrain {
    float front, back, floor, rough, step;
    /// How far below the top the front and the floor run at most.
    float side;
    uint64_t seed;

    /// Brings the front and the floor up to a side's depth below the top, the front's upper face kept where it was.
    void shorten(Ring& ring, float top) const {
        const float lowest = top - side;
        // The place in the ring of the upper front edge, as `section` lays it out: one point on
        // the floor, three up the cliff, then this one. Adding points to the cliff means changing
        // it.
        constexpr size_t topFront = 4;
        // Runs from the top down, so the point above has already been dealt with. With the limit
        // at 6, a point at 3 below one at 8 moves (8 - 6) / (8 - 3) = 0.4 of the way, to where the
        // face crosses the limit. Points further down are lifted straight up to it. An infinite
        // side changes nothing.
        for (size_t i = topFront; i-- > 0;) {
            Vec3& point = ring[i];
            if (point.y >= lowest) continue;
            const Vec3& above = ring[i + 1];
            point = above.y > lowest ? lerp(above, point, (above.y - lowest) / (above.y - point.y))
                                     : Vec3(point.x, lowest, point.z);
        }
        ring.back().y = std::max(ring.back().y, lowest);
    }

    /// Up the cliff in front, then over the top. Only the point on the play plane is left exactly as stated.
    Ring section(Vec2 top, bool isEnd, Random& random) const {
        // The two end sections stay unshaken, and so flat, and draw no random numbers.
        const auto shaken = [&](Vec3 point, Vec3 reach) {
            return isEnd ? point : point + random.within(reach * rough);
        };
        Ring ring{{top.x, floor, -front}};
        // Shares of the way down, lowest point first. With rough 1, a top at 10 and the floor at
        // 0, a drop of 0.7 gives a height of 2.7 and stands 2.1 out beyond the front, so the cliff
        // widens towards its foot.
        for (const float drop : {0.7f, 0.42f, 0.16f}) {
            ring.push_back(
                shaken({top.x, lerp(top.y - rough, floor, drop), -front - rough * 3 * drop}, {1, 0.3f, 0.7f}));
        }
        ring.push_back(shaken({top.x, top.y - rough / 2, -front}, {0.5f, 0.5f, 0.5f}));
        ring.emplace_back(top, 0);
        // Depends on nothing that differs between sections, so their rings have equally many
        // points. With back 24 and step 6 it gives 3 rows, at 8, 16 and 24.
        const int rows = std::min(stepsOver(back, step * 1.5f), 8);
        for (int row = 1; row <= rows; ++row) {
            ring.push_back(shaken({top, back * static_cast<float>(row) / static_cast<float>(rows)}, Vec3(1)));
        }
        ring.emplace_back(top.x, floor, back);
        shorten(ring, top.y);
        return ring;
    }
};

}  // namespace

Form readRock(const Node& measures, Fields& fields) {
    const Vec3 radii = measures.as<Vec3>();
    const float rough = fields.valueOr("rough", 0.2f);
    return [=, sides = readSides(fields, 7), seed = readSeed(fields)](Surface& surface) {
        Random random(seed);
        std::vector<Ring> rings = ballRings(sides);
        for (Ring& ring : rings) {
            // Shaken before it is scaled, so the roughness is a share of each radius.
            for (Vec3& point : ring) point = (point + random.within(Vec3(rough))) * radii;
        }
        // Shaking pulls the points of a pole apart. They are put back on one spot, which closes
        // the skin there, and drawn in a little, which blunts the ends.
        for (Ring* pole : {&rings.front(), &rings.back()}) pole->assign(sides, pole->front() * 0.85f);
        surface.isFaceted = true;
        surface.addSkin(rings);
    };
}

Form readRidge(const Node& measures, Fields& fields) {
    const Vec3 size = measures.as<Vec3>();
    if (std::min({size.x, size.y, size.z}) <= 0) measures.expected("[length, height, depth], each above 0");
    const float rough = fields.valueOr("rough", 0.5f);
    // The default step gives at most 200 pieces. Two are the least, because the heights at both
    // ends are 0 and something must rise between them.
    const int steps = std::max(2, stepsOver(size.x, readStep(fields, std::max(size.y / 2, size.x / 200), size.x)));
    return [=, seed = readSeed(fields)](Surface& surface) {
        // The two lists go together by index: a climb in three parts from the front to the crest
        // at depth 0, then a single slope down the back.
        constexpr std::array slope{0.0f, 0.35f, 0.72f, 1.0f, 0.0f};
        constexpr std::array rows{-0.5f, -0.33f, -0.17f, 0.0f, 0.5f};
        const Vec3 reach = Vec3(size.x / static_cast<float>(steps) * 0.6f, size.y * 0.25f, size.z * 0.12f) * rough;
        Random random(seed);
        std::vector<Ring> rings(steps + 1);
        for (int i = 0; i <= steps; ++i) {
            const auto along = static_cast<float>(i);
            // Runs 0, 0.5, 1 and so on to 1, 0.5, 0. It scales the height and the shaking alike,
            // so the ridge sinks to the ground at its ends.
            const float foot = std::min(1.0f, static_cast<float>(std::min(i, steps - i)) / 2);
            const float height =
                size.y * foot * (0.3f + 0.7f * lerp(rolling(along / 2.5f, seed), random.between(0, 1), rough * 0.7f));
            for (size_t row = 0; row < rows.size(); ++row) {
                const Vec3 point(size.x * (along / static_cast<float>(steps) - 0.5f), height * slope[row],
                                 size.z * rows[row]);
                // The upward reach is multiplied by the slope, so points at the foot stay at
                // height 0.
                rings[i].push_back(point + random.within(reach * Vec3(1, slope[row] * foot, 1) * foot));
            }
        }
        surface.isFaceted = true;
        surface.addSkin(rings);
    };
}

Form readTerrain(const Node& measures, Fields& fields) {
    const std::vector<Vec2> outline = readPoints<Vec2>(measures, 2);
    float lowest = outline[0].y, run = 0;
    for (size_t i = 1; i < outline.size(); ++i) {
        lowest = std::min(lowest, outline[i].y);
        run += length(Vec3(outline[i] - outline[i - 1], 0));
    }
    // The floor is measured from the lowest point of the outline, so the ground is at least
    // `thickness` deep all along. With a lowest point of 3 and the default of 14 it lies at -11.
    const Terrain terrain{.front = fields.valueOr("front", 8.0f),
                          .back = fields.valueOr("back", 24.0f),
                          .floor = lowest - fields.valueOr("thickness", 14.0f),
                          .rough = fields.valueOr("rough", 0.8f),
                          .step = readStep(fields, 6, run),
                          .side = fields.valueOr("side", std::numeric_limits<float>::infinity()),
                          .seed = readSeed(fields)};
    if (!(terrain.side > 0)) fields.node().fail("expected a side above 0");
    return [=](Surface& surface) {
        Random random(terrain.seed);
        const std::vector<Vec2> tops = subdivided(outline, terrain.step);
        std::vector<Ring> rings;
        for (size_t i = 0; i < tops.size(); ++i) {
            rings.push_back(terrain.section(tops[i], i == 0 || i + 1 == tops.size(), random));
        }
        surface.isFaceted = true;
        surface.addSolid(rings);
    };
}

}  // namespace engine
