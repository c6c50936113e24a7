// DouglasPeuckerInterpolation: thins a sampled profile line to at most a given number of points,
// splitting first where the line deviates most from its chords. The profile builders reduce
// every dense line with it (through CreateColliderHelper::BLReduction) before building meshes.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

class DouglasPeuckerInterpolation {
public:
    static constexpr int MinPoints = 3;

    // Points with a NaN coordinate are gaps: the line is thinned piecewise around them and the
    // gaps are kept. The first and last points always stay.
    static std::vector<glm::vec2> Interpolate(const std::vector<glm::vec2>& points, int max, double tolerance = 10);

private:
    struct Segment {
        int Start = 0;
        int End = 0;
        int Perpendicular = -1;
        double Distance = 0;
    };

    static std::vector<Segment> GetSegments(const std::vector<glm::vec2>& points);
    static Segment CreateSegment(int start, int end, const std::vector<glm::vec2>& points);
    static void SplitSegment(std::vector<Segment>& segments, size_t index, const std::vector<glm::vec2>& points);
    static void Reduce(std::vector<Segment>& segments, const std::vector<glm::vec2>& points, int max, int gaps,
                       double tolerance);
    static std::vector<glm::vec2> GetPoints(std::vector<Segment> segments, const std::vector<glm::vec2>& points);
    static double GetDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p);
};
