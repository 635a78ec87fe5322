# Build settings of the client: the server set, its hosts and the channel SDK's start-up key.
# The presets choose GAME_SERVER_SET; every value can be given on the command line instead.
#   dev      every host is the development server on loopback (devserver, port GAME_DEV_PORT)
#   release  the live hosts; the start-up key comes from the environment, never from the tree
set(GAME_SERVER_SET "dev" CACHE STRING "Server set of the build: dev or release")
set(GAME_DEV_PORT "8443" CACHE STRING "Port of the development server")
set(_dev_host "127.0.0.1:${GAME_DEV_PORT}")

if(GAME_SERVER_SET STREQUAL "release")
  set(_svr_flag 3)
  set(_live "cdn.vessimo.example")
  set(_overseas "cdn-intl.vessimo.example")
  set(_test "test.vessimo.example")
  set(_devgame "dev.vessimo.example")
  set(_devres "devres.vessimo.example")
  set(_onlineres "res.vessimo.example")
  set(_key_default "$ENV{GAME_SDK_STARTUP_KEY}")
else()
  set(_svr_flag 1)
  foreach(v _live _overseas _test _devgame _devres _onlineres)
    set(${v} "${_dev_host}")
  endforeach()
  # The simulated channel SDK accepts any well-formed key; this one is for development only.
  set(_key_default "devstartupkey000000000000")
endif()

set(GAME_HOST_LIVE_CONTENT "${_live}" CACHE STRING "Live content host (server list, login pictures)")
set(GAME_HOST_OVERSEAS_CONTENT "${_overseas}" CACHE STRING "Overseas content host")
set(GAME_HOST_TEST "${_test}" CACHE STRING "Test host")
set(GAME_HOST_DEV_GAME "${_devgame}" CACHE STRING "Development game host")
set(GAME_HOST_DEV_RESOURCE "${_devres}" CACHE STRING "Development resource server")
set(GAME_HOST_ONLINE_RESOURCE "${_onlineres}" CACHE STRING "Online resource host")
set(GAME_SDK_STARTUP_KEY "${_key_default}" CACHE STRING "Channel SDK start-up key (25 lower-case letters and digits)")
mark_as_advanced(GAME_SDK_STARTUP_KEY)

if(NOT GAME_SDK_STARTUP_KEY MATCHES "^[a-z0-9]+$" OR NOT GAME_SDK_STARTUP_KEY MATCHES "^.........................$")
  message(WARNING "GAME_SDK_STARTUP_KEY is not 25 lower-case letters and digits: the channel SDK will refuse to start")
endif()

add_compile_definitions(
  GAME_SVR_FLAG=${_svr_flag}
  GAME_HOST_LIVE_CONTENT="${GAME_HOST_LIVE_CONTENT}"
  GAME_HOST_OVERSEAS_CONTENT="${GAME_HOST_OVERSEAS_CONTENT}"
  GAME_HOST_TEST="${GAME_HOST_TEST}"
  GAME_HOST_DEV_GAME="${GAME_HOST_DEV_GAME}"
  GAME_HOST_DEV_RESOURCE="${GAME_HOST_DEV_RESOURCE}"
  GAME_HOST_ONLINE_RESOURCE="${GAME_HOST_ONLINE_RESOURCE}"
  GAME_SDK_STARTUP_KEY="${GAME_SDK_STARTUP_KEY}")

# The preloader's download server: the channel folders of this client version lie under
# https://<GAME_HOST_DOWNLOAD><GAME_DOWNLOAD_FOLDER>.
if(GAME_SERVER_SET STREQUAL "release")
  set(_download "dl.vessimo.example")
else()
  set(_download "${_dev_host}")
endif()
set(GAME_HOST_DOWNLOAD "${_download}" CACHE STRING "Download server of the preloader (version file, main package)")
set(GAME_DOWNLOAD_FOLDER "/download/${PROJECT_VERSION}/")

# The key that signs the main package. The development set makes one at build time, outside the
# repository (a private key never lies in a work tree); a release build is given its key and
# refuses to build without one.
if(GAME_SERVER_SET STREQUAL "release")
  set(_signing_default "$ENV{GAME_PACKAGE_SIGNING_KEY}")
else()
  string(SHA1 _tree "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${_tree}" 0 12 _tree)
  set(_keys "$ENV{XDG_CACHE_HOME}")
  if(NOT _keys)
    set(_keys "$ENV{HOME}/.cache")
  endif()
  set(_signing_default "${_keys}/divine-beasts-client/dev-package-${_tree}.key")
endif()
set(GAME_PACKAGE_SIGNING_KEY "${_signing_default}" CACHE FILEPATH "Private key file that signs the main package (pkgsign keygen)")
if(GAME_SERVER_SET STREQUAL "release")
  set(GAME_MAKE_SIGNING_KEY OFF)
  if(NOT GAME_PACKAGE_SIGNING_KEY OR NOT EXISTS "${GAME_PACKAGE_SIGNING_KEY}")
    message(FATAL_ERROR "a release build signs its main package with GAME_PACKAGE_SIGNING_KEY "
                        "(a key file made by pkgsign keygen); none was given or it does not exist")
  endif()
else()
  set(GAME_MAKE_SIGNING_KEY ON)
endif()

add_compile_definitions(GAME_HOST_DOWNLOAD="${GAME_HOST_DOWNLOAD}" GAME_DOWNLOAD_FOLDER="${GAME_DOWNLOAD_FOLDER}"
                        GAME_MAIN_PACKAGE_VERSION="${PROJECT_VERSION}")
