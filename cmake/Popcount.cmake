# The bitboard code counts bits at every node. x86-64 processors have had an instruction
# for it since 2008, but the compiler may not assume it: use it when the machine that
# builds the program has it (the program is built where it runs; turn the option off to
# build for an older processor).
option(CORVANE_POPCNT "Use the processor's bit-count instruction when the build machine has it" ON)
if(CORVANE_POPCNT AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_FLAGS "-mpopcnt")
  check_cxx_source_runs("
    #include <bit>
    #include <cstdint>
    int main(int argc, char**) { volatile std::uint64_t bits = 0xf0f0u + static_cast<unsigned>(argc);
                                 return std::popcount(static_cast<std::uint64_t>(bits)) == 9 ? 0 : 1; }"
    CORVANE_HAS_POPCNT)
  unset(CMAKE_REQUIRED_FLAGS)
  if(CORVANE_HAS_POPCNT)
    add_compile_options(-mpopcnt)
  endif()
endif()
