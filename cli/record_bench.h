// `orvan-engine bench-records [GAMES]`: how quickly a large WTHOR database is
// listed and one of its games opened, on a database made in memory.
#pragma once

#include <cstdint>
#include <cstdio>

namespace orvan {

// Makes a database of `games` games (distinct random games, repeated once
// there are a thousand) and prints the time to list it, to read and check its
// last game, and its size.
void RunRecordBench(int32_t games, std::FILE* out);

}  // namespace orvan
