# quembry_layer(name folder [EXCEPT folder] [USES public...] [HIDES private...])
#
# Makes the library quembry_<name> from every source under the folder. A layer is not given src/ as an
# include path, but a folder of its own that links to just its headers and is handed on to the layers that
# use it. So including a header from a layer above does not compile.
function(quembry_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "EXCEPT" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${layer_EXCEPT}/")
    endif()

    set(headers ${PROJECT_BINARY_DIR}/include/${name})
    string(REGEX REPLACE "^src" ${headers} link ${folder})
    cmake_path(GET link PARENT_PATH link_folder)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)

    add_library(quembry_${name} STATIC ${sources})
    target_include_directories(quembry_${name} PUBLIC ${headers})
    target_link_libraries(quembry_${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
