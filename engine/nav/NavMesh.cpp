/*
 * Turns floor triangles and carving obstacles into a Detour mesh with the Recast pipeline, then
 * answers nearest-point and path queries on it. All functions share one lazily made state.
 * SetFloor, Clear and MarkDirty set a dirty flag, and the work waits until a query calls
 * EnsureBuilt, which also compares the obstacles with those of the last build. Build replaces mesh
 * and query together, and NearestPoly needs that query, so EnsureBuilt has to succeed before it is
 * called.
 */
#include "NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "NavMeshAgent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct NavState {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    NavMesh::Settings settings;
    bool hasFloor = false;
    // Starts true so that the first EnsureBuilt after a floor is set builds without comparing
    // obstacles.
    bool dirty = true;
    // The obstacles as the last build saw them; a difference from signatureNow means the mesh is
    // out of date.
    std::vector<float> obstacleSignature;
    std::vector<float> signatureNow;  // this frame's, in a buffer kept between frames
    std::vector<glm::vec3> footprint;
    int64_t signatureFrame = -1;  // obstacles are looked at for moves once a frame
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int builds = 0;
};

NavState& S() {
    static NavState state;
    return state;
}

// The query refers to the mesh, so it goes first. Nulling both makes a second call harmless and
// lets EnsureBuilt read a null query as "no mesh".
void FreeMesh() {
    auto& s = S();
    if (s.query) dtFreeNavMeshQuery(s.query);
    if (s.mesh) dtFreeNavMesh(s.mesh);
    s.query = nullptr;
    s.mesh = nullptr;
}

// What the carving obstacles cover, written into `sig` (its storage is reused, so a frame that only
// looks allocates nothing).
void ObstacleSignature(std::vector<float>& sig) {
    auto& foot = S().footprint;
    sig.clear();
    for (NavMeshObstacle* o : NavMeshObstacle::All()) {
        if (!o->carving || !o->isActiveAndEnabled()) continue;
        float minY, maxY;
        o->GetWorldBox(foot, minY, maxY);
        for (auto& p : foot) {
            // Only x and z of a corner count, since carving takes its heights from minY and maxY.
            // A footprint of four corners adds 4 * 2 + 2 = 10 numbers.
            sig.push_back(p.x);
            sig.push_back(p.z);
        }
        sig.push_back(minY);
        sig.push_back(maxY);
    }
}

bool Build() {
    auto& s = S();
    // Freed before anything can fail, so a false return leaves no old mesh behind to answer
    // queries.
    FreeMesh();
    ObstacleSignature(s.obstacleSignature);
    s.signatureFrame = Time::frameCount();
    // Cleared before the outcome is known: a failed build is not tried again until the floor or an
    // obstacle changes or MarkDirty is called.
    s.dirty = false;
    if (!s.hasFloor || s.indices.size() < 3) return false;
    ++s.builds;
    const auto& st = s.settings;

    rcConfig cfg{};
    cfg.cs = st.cellSize;
    cfg.ch = st.cellHeight;
    cfg.walkableSlopeAngle = st.agentMaxSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
    // lets the agent through a tighter gap or up a higher step. The default settings give 0.5 /
    // 0.02 = 25 cells high, 0.1 / 0.02 = 5 of climb and 0.15 / 0.05 = 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(st.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(st.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(st.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    std::vector<float> verts;
    for (auto& v : s.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    int nverts = static_cast<int>(s.vertices.size());
    int ntris = static_cast<int>(s.indices.size() / 3);
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // A flat floor has bounds of no height, so room for a standing agent is added above and a
    // margin below.
    cfg.bmax[1] += st.agentHeight + 1.0f;
    cfg.bmin[1] -= 0.5f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    // The Recast objects are held with their own free functions as deleters, so each early return
    // below releases them.
    std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> hf(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Zero is the unwalkable area; the next call marks only triangles within the slope limit.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, s.indices.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, s.indices.data(), areas.data(), ntris, *hf,
                              cfg.walkableClimb))
        return false;
    // The first filter keeps low bumps within climb height walkable; the other two drop spans
    // beside a steep drop and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> chf(
        rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return false;
    // Each stage's input goes as soon as the next stage is made, so a build holds little at once.
    hf.reset();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<float>().swap(verts);
    // Carve the obstacles, grown by the agent radius by the erosion that follows.
    for (NavMeshObstacle* o : NavMeshObstacle::All()) {
        // Must stay the same test as in ObstacleSignature, or a change to a carved obstacle would
        // go unnoticed.
        if (!o->carving || !o->isActiveAndEnabled()) continue;
        std::vector<glm::vec3> foot;
        float minY, maxY;
        o->GetWorldBox(foot, minY, maxY);
        std::vector<float> poly;
        for (auto& p : foot) poly.insert(poly.end(), {p.x, minY, p.z});
        // The range starts 0.5 below the box so the floor under it is cut as well: a box with minY
        // 0.2 still reaches a floor at 0.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(foot.size()), minY - 0.5f, maxY,
                             RC_NULL_AREA, *chf);
    }
    // Runs after carving so that outer edges and obstacle edges both move in by the agent radius;
    // paths can then treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> cset(rcAllocContourSet(), rcFreeContourSet);
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
    std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> pmesh(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    cset.reset();
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> dmesh(rcAllocPolyMeshDetail(),
                                                                             rcFreePolyMeshDetail);
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    chf.reset();
    if (pmesh->npolys == 0) return false;
    // A default dtQueryFilter passes only polygons with some flag set, so without this no query
    // would find any.
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, hence the settings and not the cell counts in cfg.
    params.walkableHeight = st.agentHeight;
    params.walkableRadius = st.agentRadius;
    params.walkableClimb = st.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
    pmesh.reset();
    dmesh.reset();
    s.mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds; on failure it is still
    // ours to free.
    if (dtStatusFailed(s.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        FreeMesh();
        return false;
    }
    s.query = dtAllocNavMeshQuery();
    if (dtStatusFailed(s.query->init(s.mesh, 2048))) {
        FreeMesh();
        return false;
    }
    return true;
}

// Looks in a box reaching `extents` to each side of p. Detour reports success with a zero ref when
// the box holds no polygon, so ref is tested too.
bool NearestPoly(const glm::vec3& p, const glm::vec3& extents, dtPolyRef& ref, glm::vec3& nearest) {
    auto& s = S();
    dtQueryFilter filter;
    float pt[3] = {p.x, p.y, p.z}, ext[3] = {extents.x, extents.y, extents.z}, out[3];
    if (dtStatusFailed(s.query->findNearestPoly(pt, ext, &filter, &ref, out)) || !ref) return false;
    nearest = {out[0], out[1], out[2]};
    return true;
}

}  // namespace

void NavMesh::SetFloor(std::vector<glm::vec3> vertices, std::vector<int> indices, const Settings& settings) {
    auto& s = S();
    s.vertices = std::move(vertices);
    s.indices = std::move(indices);
    s.settings = settings;
    s.hasFloor = true;
    s.dirty = true;
}

void NavMesh::SetFloorPolygon(const std::vector<glm::vec2>& outline, float y, const Settings& settings) {
    // Ear clipping of a simple polygon, either winding.
    std::vector<glm::vec3> verts;
    for (auto& p : outline) verts.push_back({p.x, y, p.y});
    std::vector<int> idx(outline.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    // Twice the signed area; only its sign matters. The square (0,0), (1,0), (1,1), (0,1) sums to
    // 2 and keeps its order, while the reverse order gives -2 and is flipped, so the ear test can
    // assume one winding.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        auto& a = outline[i];
        auto& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(idx.begin(), idx.end());
    // Positive when a, b, c turn the same way as the ordered outline, which marks b as a convex
    // corner.
    auto cross = [&](int a, int b, int c) {
        glm::vec2 u = outline[b] - outline[a], v = outline[c] - outline[a];
        return u.x * v.y - u.y * v.x;
    };
    // Points on an edge count as inside, so a corner that merely touches a candidate ear blocks
    // it.
    auto inside = [&](int p, int a, int b, int c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    std::vector<int> tris;
    int guard = 0;
    while (idx.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (int p : idx)
                if (p != a && p != b && p != c && inside(p, a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            // Recast wants clockwise seen from above (+y up, x right, z forward): a, c, b.
            tris.insert(tris.end(), {a, c, b});
            // Dropping b makes a to c an edge of the remaining outline. The indices have shifted,
            // so the search starts over.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A full pass without an ear would repeat forever; the triangles cut so far are kept.
        if (!clipped) break;
    }
    // The last three corners form the final triangle, so a square gives one in the loop and one
    // here.
    if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[2], idx[1]});
    SetFloor(std::move(verts), std::move(tris), settings);
}

void NavMesh::Clear() {
    auto& s = S();
    FreeMesh();
    s.vertices.clear();
    s.indices.clear();
    s.hasFloor = false;
    s.dirty = true;
}

bool NavMesh::HasFloor() {
    return S().hasFloor;
}
void NavMesh::MarkDirty() {
    S().dirty = true;
}
int NavMesh::BuildCount() {
    return S().builds;
}

bool NavMesh::EnsureBuilt() {
    auto& s = S();
    if (!s.hasFloor) return false;
    // A build takes its own signature, so a dirty state skips this. An obstacle moved after the
    // frame's check is noticed in the next frame, unless MarkDirty is called.
    if (!s.dirty && s.signatureFrame != Time::frameCount()) {
        s.signatureFrame = Time::frameCount();
        ObstacleSignature(s.signatureNow);
        if (s.signatureNow != s.obstacleSignature) s.dirty = true;
    }
    if (s.dirty && !Build()) Log::Warning("the walkable floor could not be built");
    return s.query != nullptr;
}

bool NavMesh::SamplePosition(const glm::vec3& position, glm::vec3& hit, float maxDistance) {
    if (!EnsureBuilt()) return false;
    dtPolyRef ref = 0;
    if (!NearestPoly(position, glm::vec3(maxDistance), ref, hit)) return false;
    // The search box reaches further at its corners than maxDistance: with 1, a point off by (0.9,
    // 0, 0.9) is found but lies about 1.27 away and is refused. `hit` has been written by then, so
    // use it only on true.
    return glm::distance(hit, position) <= maxDistance + 1e-4f;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    corners.clear();
    if (!EnsureBuilt()) return false;
    auto& s = S();
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    // The start must be close to the floor, while the target may lie up to 50 units to the side
    // and is pulled onto it.
    const glm::vec3 ext(2.0f, 4.0f, 2.0f);
    if (!NearestPoly(from, ext, startRef, start)) return false;
    if (!NearestPoly(to, glm::vec3(50.0f, 10.0f, 50.0f), endRef, end)) return false;
    dtQueryFilter filter;
    dtPolyRef polys[512];
    int npolys = 0;
    float sp[3] = {start.x, start.y, start.z}, ep[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(s.query->findPath(startRef, endRef, sp, ep, &filter, polys, &npolys, 512)) ||
        npolys == 0)
        return false;
    float last[3] = {ep[0], ep[1], ep[2]};
    // findPath also succeeds with a partial route, which shows in a last polygon other than
    // endRef.
    if (polys[npolys - 1] != endRef) {
        // Not reachable: go to the nearest point of the last polygon reached.
        s.query->closestPointOnPoly(polys[npolys - 1], ep, last, nullptr);
    }
    float straight[256 * 3];
    int nstraight = 0;
    // Pulls the polygon corridor tight into its turning points, at most 256 of them.
    s.query->findStraightPath(sp, last, polys, npolys, straight, nullptr, nullptr, &nstraight, 256);
    for (int i = 0; i < nstraight; ++i)
        corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return !corners.empty();
}

}  // namespace engine
