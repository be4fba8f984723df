@echo off
rem Runs the suite over the example inputs as one chain, each step feeding
rem the next where the formats meet, as examples/run.sh does on Linux, in a
rem scratch folder whose path it prints. Ends with the number of steps that
rem did not end with status 0.
setlocal
set "here=%~dp0"
set "PATH=%here%bin;%PATH%"
set "work=%TEMP%\meshprep-examples-%RANDOM%%RANDOM%"
mkdir "%work%"
if not exist "%work%\" exit /b 1
copy /y "%here%examples\*" "%work%" >nul
cd /d "%work%"
set failures=0

rem Amira tetra mesh (two components) and its outer triangles.
call :run fennarik block.hmascii -o block.k
call :run bevalin block.hmascii -o block-surface.off
call :run halvesk block-surface.off -o block-surface.byu
rem Amira surface to BYU, directly and through OFF.
call :run droskel torus.surf -o torus.byu
call :run lumbrax torus.surf -o torus.off
call :run halvesk torus.off -o torus-via-off.byu
rem Shell plate (54 nodes): its normals, three solid layers against them, its shells and nodes.
call :run skellion plate-normals.vtk plate-normals.txt
call :run varnoth plate.k plate-normals.vtk plate.nodes -copy -num 3 -node 54 -thick 0.3 -enum 81 -eval 3 -o plate-layers.k -nodeFile plate-layers.nodes
call :run pelmora plate.k plate.nodes -copy -num 81 -val 2 -t 0.05 -o plate-coated.k
call :run quendle plate.k plate.nodes -v 2 -t 0.2 -o plate-edited.k
call :run jorvatin plate.k -o plate.nike
rem Layers renumbered to follow the tetra model (140 nodes, 432 solids).
call :run wendimar plate-layers.k -nnum 140 -enum 433 -snum 505 -sval 2 -o plate-layers-renumbered.k

echo.
echo Outputs are in %work%:
dir /b "%work%"
exit /b %failures%

:run
echo $ %*
%*
set status=%errorlevel%
if "%status%"=="0" exit /b 0
echo (status %status%)
set /a failures+=1
exit /b 0
