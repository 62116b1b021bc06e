<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>PlivUiFoundation</name>
    <message>
        <source>选择字体</source>
        <translation>Choose Font</translation>
    </message>
    <message>
        <source>编辑字符串列表</source>
        <translation>Edit String List</translation>
    </message>
    <message>
        <source>每行一项</source>
        <translation>One entry per line</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>洋红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>选择颜色...</source>
        <translation>Select Color...</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>0.00毫米</source>
        <translation>0.00 mm</translation>
    </message>
    <message>
        <source>0.05毫米</source>
        <translation>0.05 mm</translation>
    </message>
    <message>
        <source>0.09毫米</source>
        <translation>0.09 mm</translation>
    </message>
    <message>
        <source>0.13毫米</source>
        <translation>0.13 mm</translation>
    </message>
    <message>
        <source>0.15毫米</source>
        <translation>0.15 mm</translation>
    </message>
    <message>
        <source>0.18毫米</source>
        <translation>0.18 mm</translation>
    </message>
    <message>
        <source>0.20毫米</source>
        <translation>0.20 mm</translation>
    </message>
    <message>
        <source>0.25毫米</source>
        <translation>0.25 mm</translation>
    </message>
    <message>
        <source>0.30毫米</source>
        <translation>0.30 mm</translation>
    </message>
    <message>
        <source>0.35毫米</source>
        <translation>0.35 mm</translation>
    </message>
    <message>
        <source>0.40毫米</source>
        <translation>0.40 mm</translation>
    </message>
    <message>
        <source>0.50毫米</source>
        <translation>0.50 mm</translation>
    </message>
    <message>
        <source>0.53毫米</source>
        <translation>0.53 mm</translation>
    </message>
    <message>
        <source>0.60毫米</source>
        <translation>0.60 mm</translation>
    </message>
    <message>
        <source>0.70毫米</source>
        <translation>0.70 mm</translation>
    </message>
    <message>
        <source>0.80毫米</source>
        <translation>0.80 mm</translation>
    </message>
    <message>
        <source>0.90毫米</source>
        <translation>0.90 mm</translation>
    </message>
    <message>
        <source>1.00毫米</source>
        <translation>1.00 mm</translation>
    </message>
    <message>
        <source>1.06毫米</source>
        <translation>1.06 mm</translation>
    </message>
    <message>
        <source>1.20毫米</source>
        <translation>1.20 mm</translation>
    </message>
    <message>
        <source>1.40毫米</source>
        <translation>1.40 mm</translation>
    </message>
    <message>
        <source>1.58毫米</source>
        <translation>1.58 mm</translation>
    </message>
    <message>
        <source>2.00毫米</source>
        <translation>2.00 mm</translation>
    </message>
    <message>
        <source>2.11毫米</source>
        <translation>2.11 mm</translation>
    </message>
    <message>
        <source>多个值</source>
        <translation>Several values</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>应为两个整数：x y</source>
        <translation>Expected two whole numbers: x y</translation>
    </message>
    <message>
        <source>应为两个数：x y</source>
        <translation>Expected two numbers: x y</translation>
    </message>
    <message>
        <source>应为两个整数：宽 高</source>
        <translation>Expected two whole numbers: width height</translation>
    </message>
    <message>
        <source>应为两个数：宽 高</source>
        <translation>Expected two numbers: width height</translation>
    </message>
    <message>
        <source>应为四个整数：{左 下} {右 上}</source>
        <translation>Expected four whole numbers: {left bottom} {right top}</translation>
    </message>
    <message>
        <source>应为四个数：{左 下} {右 上}</source>
        <translation>Expected four numbers: {left bottom} {right top}</translation>
    </message>
    <message>
        <source>应为：水平策略 垂直策略 [水平伸展 垂直伸展]，策略为 Fixed、Minimum、MinimumExpanding、Maximum、Preferred、Expanding 或 Ignored，伸展为 0 到 255</source>
        <translation>Expected: horizontal policy, vertical policy [horizontal stretch, vertical stretch]; the policies are Fixed, Minimum, MinimumExpanding, Maximum, Preferred, Expanding or Ignored, the stretches 0 to 255</translation>
    </message>
    <message>
        <source>应为字体描述：字体族,磅值,…；或 +n、-n 改变字号</source>
        <translation>Expected a font description: family,point size,…; or +n, -n to change the size</translation>
    </message>
    <message>
        <source>应为不小于 0 的整数</source>
        <translation>Expected a whole number of 0 or more</translation>
    </message>
    <message>
        <source>应为一个数</source>
        <translation>Expected a number</translation>
    </message>
    <message>
        <source>应为能读作 %1 的文本</source>
        <translation>Expected a text that reads as %1</translation>
    </message>
    <message>
        <source>应为整数</source>
        <translation>Expected a whole number</translation>
        <source>X 坐标</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y 坐标</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>字体族</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>水平策略</source>
        <translation>Horizontal policy</translation>
    </message>
    <message>
        <source>垂直策略</source>
        <translation>Vertical policy</translation>
    </message>
    <message>
        <source>水平伸展</source>
        <translation>Horizontal stretch</translation>
    </message>
    <message>
        <source>垂直伸展</source>
        <translation>Vertical stretch</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>PropertyWidgetItemBool</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QPropertyWidgetModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
</TS>
