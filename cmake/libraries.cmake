find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(packages REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer box2d bullet sqlite3 yaml-cpp libcurl libutf8proc spdlog fmt glm CLI11
  nlohmann_json)

# What every source file is compiled with. Headers of imported targets count as system headers.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE PkgConfig::packages Threads::Threads)
