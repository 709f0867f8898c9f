// game_core_alone: game/core and the engine linked into one program. It only has to link; see
// CMakeLists.txt.
int main() {
    return 0;
}
