# Settings fixed when the program is built: who made it and where its links lead.
set(ZELKOR_MAKER_NAME "Zelkor Developers" CACHE STRING "The maker's name: the metainfo's developer, the package's maintainer")
set(ZELKOR_MAKER_EMAIL "zelkor@example.org" CACHE STRING "The maker's contact e-mail address")
set(ZELKOR_MAKER_SITE "www.example.org" CACHE STRING "The maker's web site, as shown in the caption")
set(ZELKOR_MAKER_URL "https://www.example.org/" CACHE STRING "The maker's web address, opened by the credit logo")
set(ZELKOR_CREDIT_CONTACT "zelkor@example.org - www.example.org, www.example.com, zelkor.example.org"
    CACHE STRING "Credit line written into every generated page")
set(ZELKOR_TITLE_CONTACT "zelkor@example.org - zelkor.example.org, www.example.org, www.example.com"
    CACHE STRING "Credit written into the title of generated pages")
set(ZELKOR_SPONSOR_NAME "Example Networks" CACHE STRING "The sponsor's name shown on banner 1")
set(ZELKOR_HOME_URL "https://www.example.org/zelkor/" CACHE STRING
    "The program's web site, ending in /: its help pictures are the software centres' screenshots")
set(ZELKOR_BANNER_URL_0 "${ZELKOR_HOME_URL}" CACHE STRING "Site of banner 0: the program's home")
set(ZELKOR_BANNER_URL_1 "https://networks.example.com/" CACHE STRING "Site of banner 1: the sponsor")
set(ZELKOR_BANNER_URL_2 "https://news.example.com/" CACHE STRING "Site of banner 2: computer news")
set(ZELKOR_BANNER_URL_3 "https://www.example.org/~author/" CACHE STRING "Site of banner 3: the author's own")
set(ZELKOR_BANNER_URL_4 "https://town.example.org/" CACHE STRING "Site of banner 4: the author's town")

set(ZELKOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${ZELKOR_GENERATED_DIR}/BuildSettings.h @ONLY)
add_library(zelkor_build_settings INTERFACE)
target_include_directories(zelkor_build_settings INTERFACE ${ZELKOR_GENERATED_DIR})
