/*
 * Computes a maximum flow in phases over residual capacities. Run lets Levels number the nodes by
 * distance from the source, then calls Push until no path along rising levels is left, and repeats
 * until the sink is out of reach. MarkReached then records the source side of the cut. Nodes and
 * edges must be added before Run, and Flow and SourceSide read the state it leaves.
 */
#include "engine/MaxFlow.h"

#include <algorithm>

TMaxFlow::TMaxFlow(int nodes) : Adj(static_cast<size_t>(std::max(nodes, 0))) {}

int TMaxFlow::AddNode() {
    Adj.emplace_back();
    return static_cast<int>(Adj.size()) - 1;
}

// Both nodes must exist already. Each edge takes two slots, so the third one added sits at 4 with
// its reverse at 5, and 4 / 2 gives position 2.
int TMaxFlow::AddEdge(int from, int to, int64_t capacity) {
    const int e = static_cast<int>(Edges.size());
    Edges.push_back({to, capacity});
    Edges.push_back({from, 0});
    Given.push_back(capacity);
    Adj[static_cast<size_t>(from)].push_back(e);
    Adj[static_cast<size_t>(to)].push_back(e + 1);
    return e / 2;
}

int64_t TMaxFlow::Flow(int edge) const {
    // With 5 given and 2 left over, the flow is 3.
    return Given[static_cast<size_t>(edge)] - Edges[static_cast<size_t>(edge) * 2].Cap;
}

bool TMaxFlow::Levels(int source, int sink) {
    Level.assign(Adj.size(), -1);
    std::vector<int> queue{source};
    Level[static_cast<size_t>(source)] = 0;
    // Goes by index because push_back may reallocate the queue.
    for (size_t i = 0; i < queue.size(); ++i) {
        const int v = queue[i];
        for (const int e : Adj[static_cast<size_t>(v)]) {
            const TEdge& ed = Edges[static_cast<size_t>(e)];
            if (ed.Cap > 0 && Level[static_cast<size_t>(ed.To)] < 0) {
                Level[static_cast<size_t>(ed.To)] = Level[static_cast<size_t>(v)] + 1;
                queue.push_back(ed.To);
            }
        }
    }
    return Level[static_cast<size_t>(sink)] >= 0;
}

int64_t TMaxFlow::Push(int node, int sink, int64_t limit) {
    if (node == sink)
        return limit;
    const std::vector<int>& out = Adj[static_cast<size_t>(node)];
    // i is a reference into Next, so edges found useless stay skipped for the whole phase; a
    // successful push returns without advancing, as the edge may have capacity left.
    for (int& i = Next[static_cast<size_t>(node)]; i < static_cast<int>(out.size()); ++i) {
        const int e = out[static_cast<size_t>(i)];
        TEdge& ed = Edges[static_cast<size_t>(e)];
        if (ed.Cap <= 0 ||
            Level[static_cast<size_t>(ed.To)] != Level[static_cast<size_t>(node)] + 1)
            continue;
        const int64_t pushed = Push(ed.To, sink, std::min(limit, ed.Cap));
        if (pushed > 0) {
            ed.Cap -= pushed;
            // e ^ 1 switches between an edge and its reverse (4 and 5), letting later paths cancel
            // this flow.
            Edges[static_cast<size_t>(e ^ 1)].Cap += pushed;
            return pushed;
        }
    }
    return 0;
}

void TMaxFlow::MarkReached(int source) {
    Reached.assign(Adj.size(), 0);
    std::vector<int> stack{source};
    Reached[static_cast<size_t>(source)] = 1;
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        for (const int e : Adj[static_cast<size_t>(v)]) {
            const TEdge& ed = Edges[static_cast<size_t>(e)];
            if (ed.Cap > 0 && !Reached[static_cast<size_t>(ed.To)]) {
                Reached[static_cast<size_t>(ed.To)] = 1;
                stack.push_back(ed.To);
            }
        }
    }
}

// Source and sink must differ, or Push would return its limit forever. Residuals are kept, so a
// repeated Run adds nothing and returns 0.
int64_t TMaxFlow::Run(int source, int sink) {
    int64_t total = 0;
    while (Levels(source, sink)) {
        // New levels can make skipped edges usable again, so the scan restarts.
        Next.assign(Adj.size(), 0);
        for (int64_t f = Push(source, sink, Unlimited); f > 0; f = Push(source, sink, Unlimited))
            total += f;
    }
    MarkReached(source);
    return total;
}
