#pragma once
// A maximum flow (Dinic's algorithm) on a small directed network with integer
// capacities, and the minimum cut it proves: the nodes still reachable from
// the source in the residual network. The diagnosis of a schedule uses it to
// bound how many hours any timetable can give a set of lessons.

#include <cstddef>
#include <cstdint>
#include <vector>

class TMaxFlow {
public:
    // A capacity that no cut of the diagnosis's networks reaches.
    static constexpr int64_t Unlimited = int64_t(1) << 50;

    explicit TMaxFlow(int nodes = 0);
    int AddNode();
    int Nodes() const { return static_cast<int>(Adj.size()); }
    // An edge from -> to; its position for Flow().
    int AddEdge(int from, int to, int64_t capacity);
    // The maximum flow from source to sink (computed once).
    int64_t Run(int source, int sink);
    // The flow on an edge after Run.
    int64_t Flow(int edge) const;
    // After Run: whether the node is on the source side of the minimum cut.
    bool SourceSide(int node) const { return Reached[static_cast<size_t>(node)] != 0; }

private:
    struct TEdge {
        int To;
        int64_t Cap; // residual capacity
    };
    bool Levels(int source, int sink);
    int64_t Push(int node, int sink, int64_t limit);
    void MarkReached(int source);

    std::vector<TEdge> Edges; // an edge and its reverse side by side
    std::vector<std::vector<int>> Adj;
    std::vector<int64_t> Given; // the capacity each edge was added with
    std::vector<int> Level, Next;
    std::vector<char> Reached;
};
